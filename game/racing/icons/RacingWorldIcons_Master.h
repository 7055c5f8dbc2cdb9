#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Switches the container of the active race icons off and on at a scene's request.
class RacingWorldIcons_Master : public Component {
 public:
  static inline Ref<RacingWorldIcons_Master> instance;

  Ref<GameObject> ActiveRacesWorldContainer;
  bool DisableRaceIcon = false;
  bool EnableRaceIcon = false;
  VELMORA_FIELDS(RacingWorldIcons_Master, ActiveRacesWorldContainer, DisableRaceIcon, EnableRaceIcon)

  void Awake() override;
  void Update() override;

 private:
  void RWIM_DisableRaceIcon();
  void RWIM_EnableRaceIcon();
};

}  // namespace velmora
