#pragma once

namespace velmora {

class GameObject;

// An AI car's braking as its car handler sees it: which trigger objects are brake zones (and of
// which corner), and that the car has passed a corner. The racing layer's braking implements it.
class Car_AiBrakeReports {
 public:
  virtual ~Car_AiBrakeReports() = default;
  // The corner object a brake zone trigger belongs to, or null for any other trigger.
  virtual GameObject* BrakeZoneCorner(GameObject* trigger) const = 0;
  virtual void PassCorner() = 0;
};

}  // namespace velmora
