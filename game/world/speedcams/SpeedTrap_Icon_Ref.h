#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

// A speed camera's star icon in the world: one star per level, in level order; it lights as many
// as its camera's best record holds.
class SpeedTrap_Icon_Ref : public Component {
 public:
  std::vector<Ref<MeshRenderer>> Stars;
  bool SetupStarsNow = false;
  bool CreateStarsNow = false;
  int SpeedLevel = 0;  // stars to light
  VELMORA_FIELDS(SpeedTrap_Icon_Ref, Stars, SetupStarsNow, CreateStarsNow, SpeedLevel)

  void Update() override;

 private:
  void SetupStars();
};

}  // namespace velmora
