#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Car;
class CarController;
class Car_Collider;
class SoundController;

// The root of an AI car's driving set: once enabled it finds the car's parts (1 s), switches the
// braking on (1.5 s) and then the driver (2.5 s); it gives the car the shared road sounds and its
// obstacle marker, stops the car when asked and holds a traffic car to 30 km/h.
class Ai_Profile : public Component {
 public:
  Ref<Car> _Car;
  Ref<CarController> _CarController;
  Ref<SoundController> _SoundController;
  Ref<Car_Collider> _Car_Collider;
  bool isTraffic = false;
  bool isTopSpeed = false;
  bool SetupTrafficCar = false;
  bool DisableAiCar = false;
  VELMORA_FIELDS(Ai_Profile, isTraffic, isTopSpeed, SetupTrafficCar, DisableAiCar)

  void OnEnable() override;
  void Update() override;

 private:
  void Get_AiCar_Components();
  void Activate_Ai_Brakes();
  void Activate_Ai_AutoDrive();
  void SoundAndObstacleSetup();
  void StopCar();
  void TrafficSpeedCap();

  bool started_ = false;
};

}  // namespace velmora
