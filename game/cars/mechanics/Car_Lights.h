#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "game/cars/markers/Car_Lights_Ref.h"

namespace velmora {

class Light;

// A car's lights through the light meshes' values "_FrontLights", "_RearLights" and
// "_ReverseLights": front lights switched on request, brake lights fading in and out, reverse
// lights, and the switching on and off of the whole car (its sound level and every light). The
// front lamps also light the road ahead.
class Car_Lights : public Component {
 public:
  std::vector<Ref<Car_Lights_Ref>> Lights;
  float Speed = 0.0f, _Gear = 0.0f, _ThrottleAxis = 0.0f, _BrakeAxis = 0.0f;
  float BrakeEmissionValue = 0.0f;
  float idleBrakeEmissionValue = 0.0f, BrakeMinEmissionValue = 0.0f;
  // Brake-light change per frame.
  float BrakeEmissionFactor = 0.1f;
  bool TurnOnCar = false;
  int TurnOnCarIndx = 0;
  bool TurnOffCar = false;
  bool TurnOn_Off_DayLights = false;
  int TurnOn_Off_DayLightsIndx = 0;
  bool DayLightsActive = false;
  int isReversing = 0;
  VELMORA_FIELDS(Car_Lights, BrakeEmissionValue, BrakeEmissionFactor, TurnOnCar, TurnOffCar, TurnOn_Off_DayLights,
                 DayLightsActive, isReversing)

  void Update() override;

 private:
  void FirstFrame();
  void SwitchedOn();
  void FrontLights();
  void BrakeLights();
  void SwitchOff();
  void Reverse();
  void Show();
  void SetOnAll(const char* property, float value);

  bool found_ = false;
  std::vector<Ref<Light>> headlights_;
};

}  // namespace velmora
