/*
 * Builds the JSON entry of one picture shape, leaving out optional settings that hold their
 * defaults.
 */
#include "tools/custgen/ShapePart.h"

#include "engine/reflect/Fields.h"

namespace velmora {

reflect::Json ShapePart::Make(const char* shape, float l, float b, float r, float t, const Color& c, float rotation,
                              float thickness, float radius) {
  // Plain widening of 0.14f to double would print as 0.14000000059604645.
  auto num = [](float v) { return reflect::ShortestDouble(v); };
  reflect::Json p{{"shape", shape}, {"box", reflect::Json::array({num(l), num(b), num(r), num(t)})}, {"color", reflect::ToJson(c)}};
  // A negative rotation is kept; thickness and radius must be above 0 to appear.
  if (rotation != 0.0f) p["rotation"] = num(rotation);
  if (thickness > 0.0f) p["thickness"] = num(thickness);
  if (radius > 0.0f) p["radius"] = num(radius);
  return p;
}

}  // namespace velmora
