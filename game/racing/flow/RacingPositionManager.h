#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// The live ranking of a race, on a race template's root, from the template's waypoints.
class RacingPositionManager : public Component {
 public:
  static inline Ref<RacingPositionManager> instance;

  // The place shown for each rank, first to last.
  std::vector<std::string> Positions_Names;
  // The race's cars, leader first.
  std::vector<Ref<GameObject>> Final_Cars_LiveSort;
  VELMORA_FIELDS(RacingPositionManager, Positions_Names)

  void Awake() override;
};

}  // namespace velmora
