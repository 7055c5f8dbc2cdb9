#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "game/cars/profiles/StockPerformanceProfile.h"

namespace velmora {

class Car;
class CarAeroDynamics;
class CarController;
class LeftWheelComponent;
class RightWheelComponent;

// Writes a car's stock (or race-build) tuning record onto its simulation after spawn: the racing
// config set first, the record's values a second after the request, then the hand-over to
// launch control. The wing fields are carried only: the wings keep the config files' values.
// The car holds its own copy of the record, so what the application writes
// into it (brake bias, clutch capacity) never reaches a build template that other cars share.
class NewStockPerformanceData : public Component {
 public:
  static constexpr float kBrakeBias = 0.275f;

  StockPerformanceProfile stockPerformanceProfile;
  Ref<velmora::Car> Car;
  Ref<velmora::CarController> CarController;
  Ref<velmora::CarAeroDynamics> CarAeroDynamics;
  std::vector<Ref<RightWheelComponent>> RightWheelComponents;
  std::vector<Ref<LeftWheelComponent>> LeftWheelComponents;
  glm::vec3 FrontWheelComponentsBase_Position{0.0f}, RearWheelComponentsBase_Position{0.0f};
  bool SetupStockCarPerformanceNow = false;
  bool SetupTractionBehaviorNow = false;
  bool Get_Right_Left_WheelsComponents_Now = false;
  bool Set_Right_Left_WheelsComponents_Now = false;
  bool Reset_Right_Left_WheelsComponents_Now = false;
  float BaseInertiaX = 0, BaseInertiaY = 0, BaseInertiaZ = 0;
  bool CarStockPerformanceData_Retrived = false;
  std::vector<float> ActiveGearbox;
  float ActiveFinalGearRatio = 0, ActiveAckerman = 0, ActiveFront_Grip = 0, ActiveRear_Grip = 0;
  bool GetActivevaluesNow = false;

  VELMORA_FIELDS(NewStockPerformanceData, stockPerformanceProfile, SetupStockCarPerformanceNow,
                 SetupTractionBehaviorNow, Reset_Right_Left_WheelsComponents_Now, CarStockPerformanceData_Retrived,
                 GetActivevaluesNow)

  void Awake() override;
  void Update() override;

  void SetupEngine();
  void SetupInertia();
  void SetupGearbox();
  void SetupBrakes();
  void SetupWheels();
  void SetupSteering();
  void SetupTractionBehaviors();

  static float MeanEffectiveRadius(float rInner, float rOuter);
  static float RequiredNormalForce(float targetTorque, float mu, float meanRadius, int frictionSurfaces);
  static float TorqueCapacity(float mu, float normalForce, float meanRadius, int frictionSurfaces);
  // The tuned clutch capacity for an engine torque: 1.5 times it, through a two-face plate.
  static float ClutchTorqueCapacity(float torque);

 private:
  void RequestStep();
  void WheelPartsStep();
  void ActiveValuesStep();
  void Reconfigure();
  void Apply();
  void WheelReset();
};

}  // namespace velmora
