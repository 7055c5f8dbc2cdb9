#pragma once
#include <glm/glm.hpp>

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"

namespace velmora {

// One shape of a picture made of shapes: drawn in its box (left, bottom, right, top as shares of
// the image's rect) in its colour, tinted by the image's.
struct SpritePart {
  std::string shape = "rect";
  float radius = 0.0f;
  float thickness = 0.0f;
  float rotation = 0.0f;
  glm::vec4 box{0.0f, 0.0f, 1.0f, 1.0f};
  Color color = Color::white();
  VELMORA_FIELDS(SpritePart, shape, radius, thickness, rotation, box, color)
};

// A sprite drawn from a description instead of a picture, filled with the image's colour in
// the image's rect; with parts, a picture of those shapes in their order. Shapes: "rect", "roundedRect" (radius), "circle", "ring" (thickness),
// "triangle" and "arrow" and "chevron" (pointing by rotation: 0 right, 90 up, …), "check",
// "cross", "bar" (a line across the box, turned by rotation), "frame" (a rounded outline of thickness), "stripes" (bars of thickness radius apart,
// running at rotation). border: the unstretched margins of a
// sliced image (left, bottom, right, top).
struct SpriteShape {
  std::string name;
  std::string shape = "rect";
  float radius = 0.0f;
  float thickness = 0.0f;
  float rotation = 0.0f;
  glm::vec4 border{0.0f};
  std::vector<SpritePart> parts;
  VELMORA_FIELDS(SpriteShape, name, shape, radius, thickness, rotation, border, parts)
};

// A named set of sprites, looked up by sprite name.
struct SpriteAtlas {
  std::string name;
  std::vector<std::string> sprites;
  VELMORA_FIELDS(SpriteAtlas, name, sprites)
};

}  // namespace velmora
