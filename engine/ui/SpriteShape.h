#pragma once
#include <glm/glm.hpp>

#include <string>

#include "engine/reflect/Fields.h"
#include "engine/reflect/GlmCodecs.h"

namespace velmora {

// A sprite drawn from a description instead of a picture, filled with the image's colour in
// the image's rect. Shapes: "rect", "roundedRect" (radius), "circle", "ring" (thickness),
// "triangle" and "arrow" and "chevron" (pointing by rotation: 0 right, 90 up, …), "check",
// "cross", "frame" (a rounded outline of thickness), "stripes" (bars of thickness radius apart,
// running at rotation). border: the unstretched margins of a
// sliced image (left, bottom, right, top).
struct SpriteShape {
  std::string name;
  std::string shape = "rect";
  float radius = 0.0f;
  float thickness = 0.0f;
  float rotation = 0.0f;
  glm::vec4 border{0.0f};
  VELMORA_FIELDS(SpriteShape, name, shape, radius, thickness, rotation, border)
};

// A named set of sprites, looked up by sprite name.
struct SpriteAtlas {
  std::string name;
  std::vector<std::string> sprites;
  VELMORA_FIELDS(SpriteAtlas, name, sprites)
};

}  // namespace velmora
