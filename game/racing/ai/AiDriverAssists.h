#pragma once

namespace velmora {

class Car;
class CarController;

// The driving aids an AI driver holds while it drives, and hands back when it lets go.
// It drives without the steering's speed assist: that assist scales a key's all-or-nothing
// input down to a few per cent at speed, so an axis in proportion to the angle to the target
// turned the wheels by tenths of a degree and the car ran metres wide of its line before it
// held a bend. With traction asked for, it also keeps the wheels from spinning under full
// throttle out of a slow corner, as a player would with the assist: without it a powerful car
// slides out of the corner and spins.
class AiDriverAssists {
 public:
  // The car's own settings are kept from the first hold until the hand-back.
  void Hold(Car& car, CarController& hub, bool traction);
  void HandBack(Car* car, CarController* hub);

 private:
  bool held_ = false, traction_ = false, carTraction_ = false, hubSpeedAssist_ = false;
};

}  // namespace velmora
