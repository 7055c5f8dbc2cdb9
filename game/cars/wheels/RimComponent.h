#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The root of a rim: its mesh (the first Car_Rim below it), its card's icon, brand, number within
// the brand and price per wheel.
class RimComponent : public Component {
 public:
  Ref<GameObject> Rim;
  std::string RimIcon;
  std::string RimName;
  int RimPrice = 0;
  int RimIndx = 0;

  VELMORA_FIELDS(RimComponent, RimIcon, RimName, RimPrice, RimIndx)

  // The mesh, found on first use when the rim has not looked yet.
  GameObject* Mesh();

  void Start() override;
};

}  // namespace velmora
