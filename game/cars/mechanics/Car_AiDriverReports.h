#pragma once

namespace velmora {

// An AI car's driver as its car handler sees it: told when the car starts, keeps and ends a
// contact, so that a car stuck against something is put back on its line. The racing layer's
// driver implements it; the handler finds it among the car's children.
class Car_AiDriverReports {
 public:
  virtual ~Car_AiDriverReports() = default;
  virtual void Car_Contact(bool touching) = 0;
};

}  // namespace velmora
