#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

// One spot light pointing down from every lamp, nine in ten of the first tone and the rest of the
// second. However many lamps there are, the renderer draws the ones nearest the camera up to the
// quality level's light cap.
class PopulateLights : public Component {
 public:
  static constexpr float kRange = 80.0f;
  static constexpr float kSpotAngle = 160.0f;

  // The lamps; none listed: the object's children.
  std::vector<Ref<GameObject>> lamps;
  Color lightToneA = Color::white(), lightToneB = Color::white();
  glm::vec3 genericOffset{0.0f};
  std::vector<Ref<GameObject>> lights;
  bool lightsCreated = false;
  VELMORA_FIELDS(PopulateLights, lamps, lightToneA, lightToneB, genericOffset)

  void Update() override;
};

}  // namespace velmora
