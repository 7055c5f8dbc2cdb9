#pragma once
#include "engine/core/Color.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// One shape of a picture made of shapes, as the sprite tables hold it: its box (left, bottom,
// right, top as shares of the picture) and colour, and only the settings the shape uses.
class ShapePart {
 public:
  static reflect::Json Make(const char* shape, float l, float b, float r, float t, const Color& c, float rotation = 0.0f,
                            float thickness = 0.0f, float radius = 0.0f);
};

}  // namespace velmora
