#pragma once
#include <string>

namespace velmora {

// The owned-car id counter lives only in the owned-cars file. When that file is unreadable the
// counter is recovered from what is left, so that a new car never takes the id of a car whose
// customisation file is still there.
class CarIdRecovery {
 public:
  // The highest car id named in the unreadable text (counter, car and active-car ids) and in the
  // customisation file names ("<car>_<id>_CarCustomization.json") of the folder; 0 for none.
  static int HighestId(const std::string& unreadableText, const std::string& customisationFolder);
};

}  // namespace velmora
