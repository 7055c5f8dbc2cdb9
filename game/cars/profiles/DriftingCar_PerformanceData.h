#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "game/cars/profiles/DriftPerformanceProfile.h"

namespace velmora {

class Car;
class CarController;
class LeftWheelComponent;
class RightWheelComponent;

// Writes a drift build's record onto the car: the drifting config set and drift tyres first,
// the record's values a second after the request, and the wheel parts moved outwards. The
// record is the car's own copy of the build's.
class DriftingCar_PerformanceData : public Component {
 public:
  Ref<velmora::Car> Car;
  Ref<velmora::CarController> CarController;
  DriftPerformanceProfile driftPerformanceProfile;
  bool SetupDriftCarPerformanceNow = false;
  bool SetupWheelsPositionsOffsetNow = false;
  bool ApplyRightWheelsPositionsOffsetNow = false, ApplyLeftWheelsPositionsOffsetNow = false;
  std::vector<Ref<RightWheelComponent>> rightWheelComponents;
  std::vector<Ref<LeftWheelComponent>> leftWheelComponents;

  VELMORA_FIELDS(DriftingCar_PerformanceData, driftPerformanceProfile, SetupDriftCarPerformanceNow)

  void Update() override;

 private:
  void RequestStep();
  void WheelOffsetStep();
  void Re_SetupDriftCarConfiguration();
  void SetupDriftCarPerformance();
};

}  // namespace velmora
