#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A race icon's board: it turns towards the player (or tilts with the minimap camera, for the
// icon's picture on the minimap) and shows one chosen object only while the player is nearer
// than 250 m.
class Billboard : public Component {
 public:
  static constexpr float kHideDistance = 250.0f;

  Ref<GameObject> Player;
  Ref<GameObject> ObjectToHide;
  float RotationSpeed = 50000;
  bool SetupBillboard_Pin = false;
  bool Billboard_Pin_Active = false;
  bool Billboard_Minimap_Physical_Icon_Active = false;
  bool Billboard_Minimap_Indicator_Icon_Active = false;
  VELMORA_FIELDS(Billboard, ObjectToHide, RotationSpeed, Billboard_Pin_Active, Billboard_Minimap_Physical_Icon_Active,
                 Billboard_Minimap_Indicator_Icon_Active)

  void Start() override;
  void Update() override;

 private:
  void Billboard_Setup();
  void Billboard_Manager();
  void TurnTowards(const glm::vec3& look);
};

}  // namespace velmora
