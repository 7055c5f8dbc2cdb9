/*
 * Declares the nitrous component, whose steps share their state through flags and index fields
 * instead of calling one another directly. A burst works as a toggle: one press starts it, and
 * after a release the next press ends it. The power fields describe one burst, while the jars keep
 * their units between bursts.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "game/cars/effects/ExhaustsFlamePosition.h"

namespace velmora {

class AudioSource;
class ButtonSwitcher;
class Car;
class GameObject;
class MobileButton_Master;

// A car's nitrous: jars of 100 units, burnt into extra horsepower while the player holds a
// burst going, refilled while idle; drives the exhaust flames, the nitrous sound, the
// camera's nitrous look and the HUD's jar bars.
class Car_Nitrous : public Component {
 public:
  Ref<Car> _Car;
  // One entry per jar, in units; a jar has to reach 100 before it can start a burst.
  std::vector<float> Nitrous_Jars{100.0f};
  int ActiveNitrousJar = 0;
  float BaseNitrousPower = 100.0f;
  // Units left in the running burst, copied from the chosen jar at the start and lowered together
  // with it.
  float NitrousPower = 0.0f;
  // This and the refill rate below are in units per second.
  float NitrousPowerReduceFactor = 25.0f;
  float NitrousPowerIncreaseFactor = 5.0f;
  float BaseEngineHorsePower = 0.0f;
  float NewEngineHorsePower = 0.0f;
  // Ceiling for the burst: the base horsepower plus BaseNitrousPower.
  float TotalNewHorsePower = 0.0f;
  bool NitrousActive = false;
  // True once the lead-in is over; power is burnt only while this and NitrousActive are both set.
  bool NitrousActive_Ready = false;
  // A request for Evaluate to start or end a burst; isNitrousInputPressed decides which.
  bool ActivateNitrous = false;
  bool isNitrousInputPressed = false;
  // Set shortly after the starting press is released; until then a press cannot stop the burst.
  bool isNitrousInputReadyToStop = false;
  bool isNitrousInputBusy = false;
  int NitrousInputIndx = 0;
  bool FillNitrous = false;
  // While set, the jars are not refilled.
  bool OnGasStationStop = false;
  bool SwitchOffNitrous = false;
  int NitrousCameraEffectDelayIndx = 0;
  // 0 asks Idle to have the HUD recount the jars once.
  int ReCalculate_NitrousJarsIndx = 0;
  std::vector<Ref<ExhaustsFlamePosition>> ExhaustsPositionsObject;
  bool isPlayer = false;
  Ref<GameObject> NitrousAudioSource;
  std::shared_ptr<AudioClip> NitrousSound;
  int isNitrousPlayingIndx = 0;
  bool Setup_Nitrous_ComponentsNow = false;
  bool Clear_Nitrous_ComponentsNow = false;
  bool Getting_Nitrous_ComponentsNow = false;
  bool Getting_CarSpecsNow = false;
  bool isNitrousComponentsReady = false;

  VELMORA_FIELDS(Car_Nitrous, Nitrous_Jars, ActiveNitrousJar, BaseNitrousPower, NitrousPower,
                 NitrousPowerReduceFactor, NitrousPowerIncreaseFactor, BaseEngineHorsePower, NewEngineHorsePower,
                 TotalNewHorsePower, NitrousActive, NitrousActive_Ready, ActivateNitrous, isNitrousInputPressed,
                 isNitrousInputReadyToStop, isNitrousInputBusy, NitrousInputIndx, FillNitrous, OnGasStationStop,
                 SwitchOffNitrous, NitrousCameraEffectDelayIndx, ReCalculate_NitrousJarsIndx, isPlayer,
                 isNitrousPlayingIndx, Setup_Nitrous_ComponentsNow, Getting_CarSpecsNow, isNitrousComponentsReady)

  void Awake() override;
  void Update() override;

 private:
  // The player's nitrous control: the on-screen button on touch, the nitrous action otherwise.
  struct Control {
    // Never both true; with both false the control reads as untouched.
    bool touch = false, keys = false;
    MobileButton_Master* button = nullptr;
    ButtonSwitcher* look = nullptr;
    GameObject* buttonObject = nullptr;
    bool pressed() const;
    bool showsOn() const;
  };

  void SetupStep();
  void ComponentSetup();
  void GettingNitrousComponents();
  void GettingCarSpecs();
  void InputStep();
  void PressToStart(const Control& c);
  void Release(const Control& c);
  void PressToStop(const Control& c);
  void Evaluate();
  void Empty(const Control& c);
  void Burning();
  void Idle(const Control& c);
  void TooSlow();
  void LeadIn();
  void StopNitrous();
  void ControlReset();
  void TintButton(const Control& c, bool full);
  Control ReadControl() const;
  AudioSource* Sound() const;
  float Speed() const;
};

}  // namespace velmora
