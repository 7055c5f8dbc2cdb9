/*
 * Bundles the five settings parts into one record, which the hub fills from its own copies to
 * write the settings file, and splits back into those copies after reading it.
 */
#pragma once

#include "engine/reflect/Record.h"
#include "game/shell/settings/AudioSettings_Database.h"
#include "game/shell/settings/ControlsSettings_Database.h"
#include "game/shell/settings/GameplaySettings_Database.h"
#include "game/shell/settings/QualitySettings_Database.h"
#include "game/shell/texts/LanguagesSettings_Database.h"

namespace velmora {

// The settings file: quality, gameplay, controls, audio and language parts.
struct Settings_Database {
  QualitySettings_Database qualitySettings_Database;
  GameplaySettings_Database gameplaySettings_Database;
  ControlsSettings_Database controlsSettings_Database;
  AudioSettings_Database audioSettings_Database;
  LanguagesSettings_Database languagesSettings_Database;
  // Needed because the constructor below suppresses the implicit one, and the hub reads the file
  // into an empty record.
  Settings_Database() = default;
  // The hub passes its parts in this order when it saves.
  Settings_Database(QualitySettings_Database quality, GameplaySettings_Database gameplay,
                    ControlsSettings_Database controls, AudioSettings_Database audio,
                    LanguagesSettings_Database languages)
      : qualitySettings_Database(quality), gameplaySettings_Database(gameplay), controlsSettings_Database(controls),
        audioSettings_Database(audio), languagesSettings_Database(languages) {}
  bool operator==(const Settings_Database&) const = default;
  // A part added to the struct must be listed here too, or the record's text would lack it.
  VELMORA_FIELDS(Settings_Database, qualitySettings_Database, gameplaySettings_Database, controlsSettings_Database,
                 audioSettings_Database, languagesSettings_Database)
};

}  // namespace velmora
