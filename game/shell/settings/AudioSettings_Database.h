/*
 * Holds the ten volumes as one comparable record, with a field list that names each of them for
 * reflection. The audio page fills it from its own values, keeps them between 0 and 1 and passes
 * it whole to the settings hub.
 */
#pragma once

#include "engine/reflect/Record.h"

namespace velmora {

// The audio part of the settings file.
struct AudioSettings_Database {
  // A default-built part is silent in every channel, unlike the page's own values, which start at
  // 1.
  float MasterVolume = 0;
  float VFXVolume = 0;
  float CarVolume = 0;
  float EngineVolume = 0;
  float GearboxVolume = 0;
  float TurbochargerVolume = 0;
  float BackfireVolume = 0;
  float WheelsVolume = 0;
  float CollisionsVolume = 0;
  float MusicVolume = 0;
  AudioSettings_Database() = default;
  // Ten floats in a row: two swapped arguments still compile, so callers must keep to the order of
  // the fields.
  AudioSettings_Database(float master, float vfx, float car, float engine, float gearbox, float turbocharger,
                         float backfire, float wheels, float collisions, float music)
      : MasterVolume(master), VFXVolume(vfx), CarVolume(car), EngineVolume(engine), GearboxVolume(gearbox),
        TurbochargerVolume(turbocharger), BackfireVolume(backfire), WheelsVolume(wheels),
        CollisionsVolume(collisions), MusicVolume(music) {}
  bool operator==(const AudioSettings_Database&) const = default;
  VELMORA_FIELDS(AudioSettings_Database, MasterVolume, VFXVolume, CarVolume, EngineVolume, GearboxVolume,
                 TurbochargerVolume, BackfireVolume, WheelsVolume, CollisionsVolume, MusicVolume)
};

}  // namespace velmora
