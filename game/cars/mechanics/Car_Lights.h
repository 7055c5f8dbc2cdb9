#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "game/cars/markers/Car_Lights_Ref.h"

namespace velmora {

class Light;
class Material;
class MeshRenderer;

// A car's lights through the light meshes' values "_FrontLights", "_RearLights" and
// "_ReverseLights": front lights switched on request, brake lights fading in and out, reverse
// lights, and the switching on and off of the whole car (its sound level and every light). The
// front lamps also light the road ahead.
class Car_Lights : public Component {
 public:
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
  void SetOnAll(Car_Lights_Ref::Lamp kind, float value);

  // What a lamp's glow is read from and written to, found once: the material is checked against
  // the renderer's each frame, and the values are redone when it was swapped.
  struct Lamp {
    Ref<Car_Lights_Ref> ref;
    Ref<MeshRenderer> renderer;
    std::shared_ptr<Material> material;
    float* values[3] = {};  // by lamp kind
    float* strength = nullptr;
  };
  Material* MaterialOf(Lamp& lamp);

  bool found_ = false;
  std::vector<Lamp> lamps_;
  std::vector<Ref<Light>> headlights_;
};

}  // namespace velmora
