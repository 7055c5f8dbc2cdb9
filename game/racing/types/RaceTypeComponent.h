#pragma once
#include "engine/core/Component.h"
#include "game/racing/records/RacingTypesProfile.h"

namespace velmora {

// What the eight race-type components share: each runs one race of its type from the template's
// root, and names that type so a template can be checked against its definition.
class RaceTypeComponent : public Component {
 public:
  virtual RacingTypesProfile::RacingTypes type() const = 0;
};

}  // namespace velmora
