#pragma once
#include <glm/glm.hpp>

#include "engine/reflect/Record.h"

namespace velmora::reflect {

// Vectors are written as arrays of their components; a short array keeps the missing ones.
template <>
struct Codec<glm::vec2> {
  static void Write(const glm::vec2& v, Json& out);
  static bool Read(const Json& j, glm::vec2& v, ReadContext* ctx);
};
template <>
struct Codec<glm::vec3> {
  static void Write(const glm::vec3& v, Json& out);
  static bool Read(const Json& j, glm::vec3& v, ReadContext* ctx);
};
template <>
struct Codec<glm::vec4> {
  static void Write(const glm::vec4& v, Json& out);
  static bool Read(const Json& j, glm::vec4& v, ReadContext* ctx);
};

}  // namespace velmora::reflect
