#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Fields.h"
#include "engine/reflect/GlmCodecs.h"

namespace velmora {

class Car_Profile;
class GameObject;

// The one place that switches a car's gameplay components on and off for the car's role:
// spawners set the roles on Car_Profile and raise EnableComponentsNow; the workshop parks a
// car with DisableComponentsNow.
class Car_ComponentsProfile : public Component {
 public:
  bool SetupComponentsNow = false;
  bool EnableComponentsNow = false;
  bool DisableComponentsNow = false;
  bool PauseCarNow = false;
  bool FreezeCarNow = false;
  int CarFuelIndx = 0;
  int PauseCarIndx = 0;
  glm::vec3 CarPositionspriteRendererObject{0.0f};
  Ref<GameObject> reflectionProbe;
  float _SteerAxis = 0;
  bool SetAudioComponents = false;

  VELMORA_FIELDS(Car_ComponentsProfile, SetupComponentsNow, EnableComponentsNow, DisableComponentsNow, PauseCarNow,
                 FreezeCarNow, CarFuelIndx, PauseCarIndx, _SteerAxis, SetAudioComponents)

  void Awake() override;
  void Update() override;

 private:
  void ReflectionProbeStep();
  void SwitchStep();
  void Disable();
  void Enable();
  void ShowCustomisationHolders();
  void PlayerBranch();
  void MarkerBranch();
  void Pause();
  void Resume();
  void AudioStep();

  Car_Profile* Profile() const;
  // The car's component of a registered type name, switched whether or not its class is built.
  Component* Find(const char* type) const;
  void Switch(const char* type, bool on) const;
  // Writes a flag of one of the car's components through its field list.
  void Raise(const char* type, const char* field, bool value) const;
  void ShowDriver(bool on) const;
  static bool IntroRunning();

  bool frozen_ = false;
};

}  // namespace velmora
