#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Keeps the flat player marker of the minimap above the HUD's car, turned with it.
// It binds to the car once the HUD has one, and again whenever the HUD's car changes.
class MinimapCameraFollow : public Component {
 public:
  static constexpr float kMarkerHeight = 1.5f;

  Ref<GameObject> Player;
  Ref<GameObject> PlayerSprite;
  bool Setup = false;
  bool SetMinimapCameraActive = false;
  VELMORA_FIELDS(MinimapCameraFollow, PlayerSprite, Setup, SetMinimapCameraActive)

  void Start() override;
  void LateUpdate() override;
};

}  // namespace velmora
