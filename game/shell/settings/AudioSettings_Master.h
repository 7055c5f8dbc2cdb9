/*
 * Declares the audio page as a component whose state is public fields, linked by flags that Update
 * turns into work. For each volume there is a slider, a text, a current value and a request flag,
 * and the part gathers the values in the form the settings file stores. Outside code changes a
 * volume by moving its slider or calling its action, and reloads the page by filling the part and
 * raising GetAudioSettingsDataNow. Writing a value field alone reaches neither the hub nor the
 * part.
 */
#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/shell/settings/AudioSettings_Database.h"

namespace velmora {

// The audio page of the settings menu and owner of the audio part: ten volume sliders, each
// change applied and saved at once.
class AudioSettings_Master : public Component {
 public:
  using Part = AudioSettings_Database;

  // Set by the first page to wake and empty when there is none, so users must test it before use.
  static inline Ref<AudioSettings_Master> instance;

  // Each slider may be unset; the steps then skip it and go on with the other channels.
  Ref<Slider> MasterVolume_Slider, VFXVolume_Slider, MusicVolume_Slider, CarVolume_Slider, EngineVolume_Slider,
      GearboxVolume_Slider, TurbochargerVolume_Slider, BackfireVolume_Slider, WheelsVolume_Slider,
      CollisionsVolume_Slider;
  // Optional as well: a volume without its text still loads and saves.
  Ref<Text> MasterVolumeText, VFXVolumeText, MusicVolumeText, CarVolumeText, EngineVolumeText, GearboxVolumeText,
      TurbochargerVolumeText, BackfireVolumeText, WheelsVolumeText, CollisionsVolumeText;
  // The working copy of each volume, a factor from 0 to 1. These defaults are full volume and are
  // what Start puts into the part.
  float MasterVolume = 1.0f, VFXVolume = 1.0f, MusicVolume = 1.0f, CarVolume = 1.0f, EngineVolume = 1.0f,
        GearboxVolume = 1.0f, TurbochargerVolume = 1.0f, BackfireVolume = 1.0f, WheelsVolume = 1.0f,
        CollisionsVolume = 1.0f;
  // Raised by a slider's listener or by the matching action, and lowered by SetSteps once the
  // value is stored. Several changes before the next Update therefore collapse into one, using the
  // slider's latest position.
  bool SetNewMasterVolumeNow = false, SetNewVFXVolumeNow = false, SetNewMusicVolumeNow = false,
       SetNewCarVolumeNow = false, SetNewCarEngineVolumeNow = false, SetNewCarGearboxVolumeNow = false,
       SetNewCarTurbochargerVolumeNow = false, SetNewCarBackfireVolumeNow = false, SetNewCarWheelsVolumeNow = false,
       SetNewCarCollisionsVolumeNow = false;
  // Shown over the gearbox and turbocharger sliders while the car's manufacturer build has
  // neither sound.
  Ref<GameObject> GearboxVolume_Lock, TurbochargerVolume_Lock;

  // The page's copy of the audio part; the hub has its own, which SetSteps overwrites after each
  // change.
  Part audioSettings_Database;
  // Asks for the part to be checked and copied to the values and sliders. Fill the part first,
  // because the load takes whatever it holds.
  bool GetAudioSettingsDataNow = false;
  // Raised at the end of each load, to attach the slider listeners afresh.
  bool AudioSettings_SetupComponentsNow = false;
  // Asks only for the sliders and texts to be redrawn from the current values; the part is not
  // read.
  bool AudioSettings_SetupNow = false;

  // The SetNew flags and the part are left out of this list, so a lookup through the field list
  // does not find them.
  VELMORA_FIELDS(AudioSettings_Master, MasterVolume_Slider, VFXVolume_Slider, MusicVolume_Slider, CarVolume_Slider,
                 EngineVolume_Slider, GearboxVolume_Slider, TurbochargerVolume_Slider, BackfireVolume_Slider,
                 WheelsVolume_Slider, CollisionsVolume_Slider, MasterVolumeText, VFXVolumeText, MusicVolumeText,
                 CarVolumeText, EngineVolumeText, GearboxVolumeText, TurbochargerVolumeText, BackfireVolumeText,
                 WheelsVolumeText, CollisionsVolumeText, MasterVolume, VFXVolume, MusicVolume, CarVolume, EngineVolume,
                 GearboxVolume, TurbochargerVolume, BackfireVolume, WheelsVolume, CollisionsVolume, GearboxVolume_Lock,
                 TurbochargerVolume_Lock, GetAudioSettingsDataNow, AudioSettings_SetupComponentsNow,
                 AudioSettings_SetupNow)
  VELMORA_ACTIONS(AudioSettings_Master, Settings_AudioSettingsGo, AudioSettings_Change_MasterVolume,
                  AudioSettings_Change_VFXVolume, AudioSettings_Change_MusicVolume, AudioSettings_Change_CarVolume,
                  AudioSettings_Change_CarEngineVolume, AudioSettings_Change_CarGearboxVolume,
                  AudioSettings_Change_CarTurbochargerVolume, AudioSettings_Change_CarBackfireVolume,
                  AudioSettings_Change_CarWheelsVolume, AudioSettings_Change_CarCollisionsVolume)

  void Settings_AudioSettingsGo();
  // The actions take no value: each marks its channel, and the next Update reads the slider.
  // Calling one without moving the slider still stores and saves the current position.
  void AudioSettings_Change_MasterVolume() { SetNewMasterVolumeNow = true; }
  void AudioSettings_Change_VFXVolume() { SetNewVFXVolumeNow = true; }
  void AudioSettings_Change_MusicVolume() { SetNewMusicVolumeNow = true; }
  void AudioSettings_Change_CarVolume() { SetNewCarVolumeNow = true; }
  void AudioSettings_Change_CarEngineVolume() { SetNewCarEngineVolumeNow = true; }
  void AudioSettings_Change_CarGearboxVolume() { SetNewCarGearboxVolumeNow = true; }
  void AudioSettings_Change_CarTurbochargerVolume() { SetNewCarTurbochargerVolumeNow = true; }
  void AudioSettings_Change_CarBackfireVolume() { SetNewCarBackfireVolumeNow = true; }
  void AudioSettings_Change_CarWheelsVolume() { SetNewCarWheelsVolumeNow = true; }
  void AudioSettings_Change_CarCollisionsVolume() { SetNewCarCollisionsVolumeNow = true; }

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The four steps run in this order in each Update, and each returns or skips at once when its
  // flag is down.
  void LoadStep();
  void ComponentsStep();
  void RefreshStep();
  void SetSteps();
};

}  // namespace velmora
