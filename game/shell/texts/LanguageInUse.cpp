/*
 * Finds the service through the current engine, giving null without one.
 */
#include "game/shell/texts/LanguageInUse.h"

namespace velmora {

LanguageInUse* LanguageInUse::current() {
  Engine* e = Engine::current();
  return e ? &e->GetService<LanguageInUse>() : nullptr;
}

}  // namespace velmora
