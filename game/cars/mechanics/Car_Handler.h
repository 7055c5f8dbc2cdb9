#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Car;
class Car_AiBrakeReports;
class Car_AiDriverReports;
class CarController;
class CarDrivingSensor_Ref;
class CarWheel;
class Car_Profile;

// A car's ground contact: which wheels are in the air, whether the car touches the ground and
// on which surface, the levelling of an airborne body, the distance driven on proper ground and
// the return to first gear when stopped on the brake; on an AI car, its contacts and the brake
// zones it passes, reported to its driver and braking.
class Car_Handler : public Component {
 public:
  Ref<Car> _Car;
  Ref<CarController> _CarController;
  Ref<Car_Profile> _Car_Profile;
  std::vector<int> wheelsOnAir, wheelsOnAirIndx;
  int TotalWheelsOnAir = 0;
  int TotalWheelsOnAirIndx = 0;
  bool isCarOnGround = false;
  bool isCarOnAsphalt = false;
  bool isCarOnDirt = false;
  bool CheckRotationNow = false;
  // Its x and z are the target pitch and roll in degrees.
  glm::quat Rotation{0.0f, 0.0f, 0.0f, 0.0f};
  float BaseRotateSpeed = 2.15f, RotateSpeed = 2.15f;
  Ref<CarDrivingSensor_Ref> DrivingSensor;
  float SensorLength = 1.5f;
  float BaseSensorLength = 1.5f;
  // Kilometres driven on proper ground since the car was made.
  float DriveDistance = 0.0f;
  float DeservedDriveDistance = 0.0f;
  glm::vec3 OldPosition{0.0f}, NewPosition{0.0f};
  float DriveDistanceTime = 0.0f;
  // The AI driver and braking among the car's children (AI cars only).
  Ref<Component> _AutoDrive_I, _Ai_New_Brakes;
  // The corners whose brake zones the car has passed, in order.
  std::vector<Ref<GameObject>> oldBrakeZones;
  int count = 0;
  bool SetupNow = true;

  VELMORA_FIELDS(Car_Handler, TotalWheelsOnAir, isCarOnGround, isCarOnAsphalt, isCarOnDirt, CheckRotationNow,
                 BaseRotateSpeed, RotateSpeed, SensorLength, DriveDistance, DeservedDriveDistance,
                 DriveDistanceTime, count, SetupNow)

  void Update() override;
  void OnCollisionEnter(const Collision& c) override;
  void OnCollisionStay(const Collision& c) override;
  void OnCollisionExit(const Collision& c) override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerStay(Collider* other) override;

 private:
  void Setup();
  void GroundContact();
  void Levelling();
  void DrivingDistance();
  void CreateSensor();
  void Gearbox();
  bool IsAi() const;
  void AiContact(bool touching);
  void AiBrakeZone(Collider* other);
};

}  // namespace velmora
