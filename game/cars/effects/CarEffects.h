#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Fields.h"
#include "game/cars/effects/ExhaustsFlamePosition.h"

namespace velmora {

// The visible life of a car body: exhaust flames, collision sparks and the parts that turn.
class CarEffects : public Component {
 public:
  std::vector<Ref<ExhaustsFlamePosition>> ExhaustsFlamePositions;
  // Requests from nitrous: one backfire now; flames for as long as it stays raised.
  bool hitBackfire = false;
  bool keepHitBackfire = false;
  VELMORA_FIELDS(CarEffects, hitBackfire, keepHitBackfire)
};

}  // namespace velmora
