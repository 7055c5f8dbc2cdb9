#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Car_Profile;
class GameObject;
class MeshRenderer;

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
  // The car's map arrow: a flat mesh on the minimap's layer below the car.
  Ref<GameObject> spriteRendererObject;
  Ref<MeshRenderer> spriteRenderer;
  bool Activate_PlayerSpriteRenderer = false;
  Ref<GameObject> reflectionProbe;
  float _SteerAxis = 0;
  bool SetAudioComponents = false;

  VELMORA_FIELDS(Car_ComponentsProfile, SetupComponentsNow, EnableComponentsNow, DisableComponentsNow, PauseCarNow,
                 FreezeCarNow, CarFuelIndx, PauseCarIndx, _SteerAxis, SetAudioComponents)

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static constexpr float kPlayerArrowScale = 25, kMarkerArrowScale = 15;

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
  // The first arrow below the car; with activeOnly, one on an active object.
  MeshRenderer* FindArrow(bool activeOnly) const;
  void TakeArrow(MeshRenderer* arrow, bool player);
  static bool IntroRunning();

  bool frozen_ = false;
};

}  // namespace velmora
