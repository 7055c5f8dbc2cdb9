#pragma once
#include "engine/core/Engine.h"

namespace velmora {

// The language the player's settings chose, kept for the whole run: a scene that starts shows
// its labels in it at once, before its own settings are read again.
class LanguageInUse : public EngineService {
 public:
  // The running engine's, made on first use; none without an engine.
  static LanguageInUse* current();

  // A language of the language page, or -1 before the settings were first applied.
  int language = -1;
};

}  // namespace velmora
