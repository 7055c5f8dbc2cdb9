/*
 * Keeps the first overlay across scene loads; a later one destroys its own object and is not made
 * persistent.
 */
#include "game/shell/startup/WaterMark.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(WaterMark);

void WaterMark::Awake() {
  if (instance) {
    Destroy(gameObject());
    return;
  }
  instance = this;
}

void WaterMark::Start() {
  if (instance == this) DontDestroyOnLoad(gameObject());
}

}  // namespace velmora
