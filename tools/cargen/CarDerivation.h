#pragma once
#include <glm/glm.hpp>

#include "engine/reflect/Record.h"
#include "game/cars/profiles/DriftPerformanceProfile.h"
#include "game/cars/profiles/StockPerformanceProfile.h"
#include "tools/cargen/CarSpec.h"

namespace velmora {

// Everything the generator derives from a car's few designer values: its stock and drift
// records, the factor that makes its shown top speed its real one, its body's shape.
class CarDerivation {
 public:
  explicit CarDerivation(const CarSpec& spec) : spec_(spec) {}

  StockPerformanceProfile Stock() const;
  DriftPerformanceProfile Drift() const;
  // The race build: the stock car with more power and torque, a little lighter, geared shorter.
  StockPerformanceProfile Race() const;
  // Speed (km/h) in top gear where the engine's pull at the wheels meets the drag of the racing set.
  float TopSpeedKmh() const;
  // The factor that turns the rating's top speed into TopSpeedKmh.
  float DeservedTopSpeed() const;
  // Parameters of the body generators, with or without the wheels' radii.
  reflect::Json BodyParameters() const;
  // A follow camera's height and distance (near or far), from the car's size.
  glm::vec3 CameraOffset(bool far) const;
  // The hood camera's mount on the car.
  glm::vec3 HoodCamera() const;
  // Height of the wheel mounts above the car's origin.
  float MountHeight() const { return spec_.WheelRadius + 0.02f; }
  // Where the axles sit along the car, from its middle: the rear overhang is the longer one.
  float FrontAxleZ() const;
  float RearAxleZ() const { return FrontAxleZ() - spec_.WheelBase; }
  // Where the body generators' origin, midway between the axles, sits on the car.
  float BodyZ() const { return (FrontAxleZ() + RearAxleZ()) / 2; }

  // The share of the engine's pull that reaches the road, as the simulation loses it.
  static constexpr float kDrivelineShare = 0.9f;
  // The highest share of the limiter's speed a car tops out at.
  static constexpr float kTopSpeedRevShare = 0.93f;

 private:
  float ClassFactor(float d, float c, float b, float a) const;
  float PowerRPM() const;
  float TorqueRPM() const;
  static float DragAt(float v);
  float DriveForceAt(float v, float overallRatio) const;
  float TopSpeedIn(float overallRatio) const;
  // Engine turns per wheel turn in top gear: the final drive times the top gear.
  float TopGearRatio() const;
  Drive DriveLayout() const;
  const CarSpec& spec_;
};

}  // namespace velmora
