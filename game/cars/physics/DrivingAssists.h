/*
 * Keeps the switches and shared activity flags of two slip assists that act on a car's wheels and
 * throttle; the latches themselves live in each CarWheel.
 */
#pragma once
#include <memory>
#include <vector>

namespace velmora {

class Car;
class CarWheel;

// Anti-lock brakes and traction control, each latched per wheel with hysteresis.
class DrivingAssists {
 public:
  explicit DrivingAssists(Car* owner) : car(owner) {}

  bool ABS = true;
  bool TCS = true;
  // Not owned; both passes read its wheel list, so it must outlive this object's use.
  Car* car;

  bool ABSactive() const { return aBSactive; }
  void SetABSactive(bool on) { aBSactive = on; }
  bool TCSactive() const { return tCSactive; }
  void SetTCSactive(bool on) { tCSactive = on; }

  void AntilockBrakeSystem(CarWheel& wheel);
  void TractionControlSystem(CarWheel& wheel);
  void Update(const std::vector<std::unique_ptr<CarWheel>>& wheels);

  bool aBSactive = false;
  bool tCSactive = false;
};

}  // namespace velmora
