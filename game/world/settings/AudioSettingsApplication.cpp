/*
 * Copies the stored volumes from the settings hub to the car's sound, the global listener and the
 * music. CarVolumes has to run before GearboxAndTurbo, because it writes the hub.Player that the
 * latter reads. The listener itself is switched on by a delayed step, and the request is lowered
 * whether or not a car was found.
 */
#include "game/world/settings/AudioSettingsApplication.h"

#include "engine/audio/AudioListener.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/cars/camera/Camera_Master.h"
#include "game/shell/session/NamedComponents.h"
#include "game/cars/sound/SoundController.h"
#include "game/shell/session/OwnedCars.h"
#include "game/shell/settings/AudioSettings_Master.h"
#include "game/shell/settings/Music_Master.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

// The variable exists for its initialiser, which registers Run with the hub during static
// initialisation.
[[maybe_unused]] static const bool registered =
    Settings_Master::RegisterApplier(Settings_Master::Part::Audio, &AudioSettingsApplication::Run);

void AudioSettingsApplication::Run(Settings_Master& hub) {
  CarVolumes(hub);
  GearboxAndTurbo(hub);
  AudioListener::SetVolume(hub.audioSettings_Database.MasterVolume);
  if (Music_Master* music = Music_Master::instance.get()) {
    // The volume is written before the flag that asks the music to take it.
    music->Music_Master_Volume = hub.audioSettings_Database.MusicVolume;
    music->Music_Master_Setup = true;
  }
  // The step captures nothing and looks the camera up when it fires, so it finds the one in use 7
  // s later.
  hub.Invoke(7.0f, [] { ListenerStep(); });
  hub.Fetch_AudioSettings = false;
}

// The home car, then the map's: the map's is the one remembered when both exist.
void AudioSettingsApplication::CarVolumes(Settings_Master& hub) {
  OwnedCars* home = OwnedCars::current.get();
  Gameplay_Master* map = Gameplay_Master::instance.get();
  for (GameObject* car : {home ? home->Player.get() : nullptr, map ? map->Player.get() : nullptr}) {
    SoundController* sound = car ? car->GetComponentInChildren<SoundController>(true) : nullptr;
    // A car without a sound controller is passed over. If neither car has one, hub.Player keeps
    // its earlier value.
    if (!sound) continue;
    const auto& a = hub.audioSettings_Database;
    sound->volume = a.CarVolume;
    sound->engineVolume = a.EngineVolume;
    sound->backfireVolume = a.BackfireVolume;
    sound->tireVolume = a.WheelsVolume;
    sound->collisionVolume = a.CollisionsVolume;
    hub.Player = car;
  }
}

// The ears under the camera in use: the follow camera on the map, the garage camera at home.
void AudioSettingsApplication::ListenerStep() {
  GameObject* camera = nullptr;
  if (Gameplay_Master::instance) {
    VirtualCamera* follow = Camera_Master::instance ? Camera_Master::instance->GameplayCamera.get() : nullptr;
    // On the map a missing follow camera means no listener is enabled; the main camera is not
    // tried in its place.
    camera = follow ? follow->gameObject() : nullptr;
  } else if (Camera* main = Camera::main()) {
    camera = main->gameObject();
  }
  if (auto* listener = camera ? camera->GetComponentInChildren<AudioListener>(true) : nullptr)
    listener->SetEnabled(true);
}

void AudioSettingsApplication::GearboxAndTurbo(Settings_Master& hub) {
  // While the intro object is in the scene, the gearbox and turbo volumes and their locks stay as
  // they are.
  if (NamedComponents::FindInScene("GameIntro")) return;
  GameObject* car = hub.Player.get();
  SoundController* sound = car ? car->GetComponentInChildren<SoundController>(true) : nullptr;
  if (!sound) return;
  if (AudioSettings_Master* page = AudioSettings_Master::instance.get()) {
    // The locks are hidden only once a car with a sound controller is known, so the sliders open
    // together with something to act on.
    if (page->GearboxVolume_Lock) page->GearboxVolume_Lock->SetActive(false);
    if (page->TurbochargerVolume_Lock) page->TurbochargerVolume_Lock->SetActive(false);
  }
  sound->gearWhineVolume = hub.audioSettings_Database.GearboxVolume;
  sound->turboVolume = hub.audioSettings_Database.TurbochargerVolume;
}

}  // namespace velmora
