#pragma once
#include <string>
#include <vector>

namespace velmora {

// The packaged player cars, by brand and name: a brand and name read from a save pick one of
// these or none, so saved text never becomes a path of its own.
class PlayerCarsCatalogue {
 public:
  static constexpr const char* kFolder = "Cars/PlayerCars";

  struct Entry {
    std::string brand, name;
    std::string path;  // the car's packaged template
  };

  static const std::vector<Entry>& Known();
  static const Entry* Find(const std::string& brand, const std::string& name);
};

}  // namespace velmora
