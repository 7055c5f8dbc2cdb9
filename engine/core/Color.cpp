/*
 * Converts colours to and from JSON. Read accepts an array of at least three entries or a hex
 * string, and for other shapes returns false with the colour untouched.
 */
#include "engine/core/Color.h"

#include <cstdio>
#include <string>

#include "engine/reflect/Fields.h"

namespace velmora::reflect {

void Codec<Color>::Write(const Color& c, Json& out) {
  out = Json::array({ShortestDouble(c.r), ShortestDouble(c.g), ShortestDouble(c.b), ShortestDouble(c.a)});
}

bool Codec<Color>::Read(const Json& j, Color& c, ReadContext* ctx) {
  if (j.is_array() && j.size() >= 3) {
    // Alpha starts at 1, not at the current alpha, so a three-entry array gives an opaque colour.
    float v[4] = {c.r, c.g, c.b, 1.0f};
    for (size_t i = 0; i < 4 && i < j.size(); ++i) {
      FieldScope scope(ctx, i);
      if (!Codec<float>::Read(j[i], v[i], ctx)) Report(ctx, "has the wrong type; left unchanged");
    }
    c = Color(v[0], v[1], v[2], v[3]);
    return true;
  }
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    unsigned x = 0;
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#' || std::sscanf(s.c_str() + 1, "%x", &x) != 1) return false;
    // Six digits gain a full alpha byte: "#FF8000" becomes FF8000FF, read as 1, 0.502, 0, 1.
    if (s.size() == 7) x = (x << 8) | 0xFFu;
    c = Color(((x >> 24) & 0xFF) / 255.0f, ((x >> 16) & 0xFF) / 255.0f, ((x >> 8) & 0xFF) / 255.0f,
              (x & 0xFF) / 255.0f);
    return true;
  }
  return false;
}

}  // namespace velmora::reflect
