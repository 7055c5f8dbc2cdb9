#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace velmora {

// A world icon drawn on the minimap; it turns toward the minimap camera.
class MinimapObject : public Component {
 public:
  Ref<GameObject> _miniMapCamera;

  void Start() override;
  void Update() override;
};

}  // namespace velmora
