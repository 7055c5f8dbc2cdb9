/*
 * A small value type for colours with channel-wise arithmetic, plus the codec declaration that
 * lets reflected fields store it as JSON. The operators do not clamp, so sums and products can
 * leave the 0..1 range; Lerp limits only its blend factor.
 */
#pragma once
#include <glm/glm.hpp>

#include <string>

#include "engine/reflect/Record.h"

namespace velmora {

// An RGBA colour with float channels in 0..1, as the game's colour fields hold them.
struct Color {
  // A default colour is opaque black, unlike clear(), whose alpha is 0.
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  // Explicit, so a vec4 does not turn into a colour unnoticed.
  explicit constexpr Color(const glm::vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

  constexpr glm::vec4 vec4() const { return {r, g, b, a}; }
  constexpr glm::vec3 rgb() const { return {r, g, b}; }
  // Compares the floats exactly, so colours that went through arithmetic may differ by rounding
  // alone.
  constexpr bool operator==(const Color&) const = default;
  // Alpha is scaled too: white times 0.5 is a half-transparent grey, not an opaque one.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }

  static Color Lerp(const Color& x, const Color& y, float t) {
    // A t of 1.5 gives y itself instead of overshooting it.
    t = glm::clamp(t, 0.0f, 1.0f);
    return Color(glm::mix(x.vec4(), y.vec4(), t));
  }

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
};

}  // namespace velmora

namespace velmora::reflect {

// Written as [r, g, b, a]; read from that (alpha optional) or from "#RRGGBB" / "#RRGGBBAA".
template <>
struct Codec<Color> {
  static void Write(const Color& c, Json& out);
  static bool Read(const Json& j, Color& c, ReadContext* ctx);
};

}  // namespace velmora::reflect
