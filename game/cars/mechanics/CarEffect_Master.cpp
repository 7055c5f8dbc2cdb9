/*
 * Routes each skid mark to the store of the ground it lies on and remembers the last result per
 * ground. The first component to wake becomes the shared instance and gives it up when destroyed.
 */
#include "game/cars/mechanics/CarEffect_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "game/cars/effects/Skidmarks.h"

namespace velmora {

VELMORA_COMPONENT(CarEffect_Master);

void CarEffect_Master::Awake() {
  if (!instance) instance = this;
}

// A document sets the stores after the component is made.
void CarEffect_Master::Start() { skidmarksIndexes.assign(skidmarks.size(), -1); }

void CarEffect_Master::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// A lastIndex counts within one store, so it must come from the same ground; a strip that moves to
// another ground starts with -1.
int CarEffect_Master::AddSkidMark(const glm::vec3& pos, const glm::vec3& normal, float intensity, int lastIndex,
                                  int groundIndex) {
  if (groundIndex < 0 || groundIndex >= static_cast<int>(skidmarks.size())) return -1;
  if (groundIndex != LastGroundIndx) LastGroundIndx = LastParticleIndx = groundIndex;
  Skidmarks* store = skidmarks[static_cast<size_t>(groundIndex)].get();
  int index = store ? store->AddSkidMark(pos, normal, intensity, lastIndex) : -1;
  // The list is empty until Start has sized it; a mark laid earlier still reaches its store but is
  // not recorded here.
  if (static_cast<size_t>(groundIndex) < skidmarksIndexes.size())
    skidmarksIndexes[static_cast<size_t>(groundIndex)] = index;
  return index;
}

}  // namespace velmora
