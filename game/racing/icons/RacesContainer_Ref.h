#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Holds every race icon of the map: a race moves the set far below the ground and back, so the
// icons' components keep running while no car can meet them.
class RacesContainer_Ref : public Component {
 public:
  static constexpr float kAwayDepth = -100000.0f;

  bool EnableRacesContainer = false;
  bool DisableRacesContainer = false;
  VELMORA_FIELDS(RacesContainer_Ref, EnableRacesContainer, DisableRacesContainer)

  void Update() override;

 private:
  void RacesContainerManager();
};

}  // namespace velmora
