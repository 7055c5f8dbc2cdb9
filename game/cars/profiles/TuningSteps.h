#pragma once

namespace velmora {

class Car;
class GameObject;
struct TuningFields;

// The steps the tuning records share in writing themselves onto a car: each puts one part of the
// shared tuning fields on the car's body or simulation.
class TuningSteps {
 public:
  static void Weight(GameObject& car, const TuningFields& t);
  // Power and torque with their rpm, the rev limit, the stall rpm and the torque scale.
  static void Engine(Car& car, const TuningFields& t);
  static void Turbo(Car& car, const TuningFields& t);
  static void StabilityControls(Car& car, const TuningFields& t);
  // The gear ratios, the final drive and the shift-up rate.
  static void Gearbox(Car& car, const TuningFields& t);
  static void Differential(Car& car, const TuningFields& t);
  static void Backfires(Car& car, const TuningFields& t);
  // Brake bias, brake pressure and handbrake pressure.
  static void Brakes(Car& car, const TuningFields& t);
};

}  // namespace velmora
