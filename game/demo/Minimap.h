#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"
#include "engine/render/Camera.h"
#include "game/cars/physics/Car.h"

namespace velmora {

// An overhead camera above the driven car and a marker floating above every car of the scene.
class Minimap : public Component {
 public:
  struct MiniMap {
    glm::vec2 height{200.0f, 300.0f};  // camera heights in m at rest and at full zoom
    bool followPosition = true;
    bool followRotation = true;
    bool zoom = true;
    VELMORA_FIELDS(MiniMap, height, followPosition, followRotation, zoom)
  };

  Ref<Camera> minimapCamera;
  TemplateRef minimapTarget;
  TemplateRef minimapOpponent;
  MiniMap miniMap;
  std::vector<Ref<GameObject>> minimapOpponentTransform;
  Ref<GameObject> target;
  std::vector<Ref<Car>> cars;
  bool isInitialized = false;
  VELMORA_FIELDS(Minimap, minimapCamera, minimapTarget, minimapOpponent, miniMap)

  void Update() override;

  void InitializeMinimap();
  void UpdateMinimap();
};

}  // namespace velmora
