/*
 * Pushes the hub's audio part into what makes the sound: the player's car, the listener and the
 * music. Run goes through all of them and then lowers Fetch_AudioSettings, so a car or music
 * player that is absent at that moment is skipped and the request does not stay raised for it. The
 * two car steps share hub.Player, which CarVolumes sets and GearboxAndTurbo reads, so their order
 * matters.
 */
#include "game/shell/settings/AudioSettingsApplication.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "game/cars/sound/SoundController.h"
#include "game/shell/saves/PlayerCarsMaster.h"
#include "game/shell/settings/AudioSettings_Master.h"
#include "game/shell/settings/Music_Master.h"
#include "game/shell/settings/Settings_Master.h"

namespace velmora {

void AudioSettingsApplication::Run(Settings_Master& hub) {
  CarVolumes(hub);
  GearboxAndTurbo(hub);
  AudioListener::SetVolume(hub.audioSettings_Database.MasterVolume);
  if (Music_Master* music = Music_Master::instance.get()) {
    music->Music_Master_Volume = hub.audioSettings_Database.MusicVolume;
    music->Music_Master_Setup = true;
  }
  hub.Fetch_AudioSettings = false;
}

void AudioSettingsApplication::CarVolumes(Settings_Master& hub) {
  PlayerCarsMaster* cars = PlayerCarsMaster::instance.get();
  GameObject* car = cars ? cars->Player.get() : nullptr;
  SoundController* sound = car ? car->GetComponentInChildren<SoundController>(true) : nullptr;
  if (!sound) return;
  const auto& a = hub.audioSettings_Database;
  sound->volume = a.CarVolume;
  sound->engineVolume = a.EngineVolume;
  sound->backfireVolume = a.BackfireVolume;
  sound->tireVolume = a.WheelsVolume;
  sound->collisionVolume = a.CollisionsVolume;
  // Reached only for a car with a sound controller; otherwise hub.Player keeps what it held
  // before, and GearboxAndTurbo works on that.
  hub.Player = car;
}

void AudioSettingsApplication::GearboxAndTurbo(Settings_Master& hub) {
  GameObject* car = hub.Player.get();
  SoundController* sound = car ? car->GetComponentInChildren<SoundController>(true) : nullptr;
  if (!sound) return;
  if (AudioSettings_Master* page = AudioSettings_Master::instance.get()) {
    // The locks are hidden only after a sound controller was found; the early return above leaves
    // them as they are.
    if (page->GearboxVolume_Lock) page->GearboxVolume_Lock->SetActive(false);
    if (page->TurbochargerVolume_Lock) page->TurbochargerVolume_Lock->SetActive(false);
  }
  sound->gearWhineVolume = hub.audioSettings_Database.GearboxVolume;
  sound->turboVolume = hub.audioSettings_Database.TurbochargerVolume;
}

}  // namespace velmora
