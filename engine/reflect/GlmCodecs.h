#pragma once
#include <glm/glm.hpp>

#include "engine/reflect/Fields.h"

namespace velmora::reflect {

// Vectors are written as arrays of their components; a short array keeps the missing ones.
template <int N>
struct VecCodec {
  using V = glm::vec<N, float, glm::defaultp>;
  static Json Write(const V& v) {
    Json a = Json::array();
    for (int i = 0; i < N; ++i) a.push_back(ShortestDouble(v[i]));
    return a;
  }
  static bool Read(const Json& j, V& v, ReadContext* ctx) {
    if (!j.is_array()) return false;
    for (int i = 0; i < N && i < static_cast<int>(j.size()); ++i) {
      FieldScope scope(ctx, static_cast<size_t>(i));
      if (!Codec<float>::Read(j[i], v[i], ctx)) Report(ctx, "has the wrong type; left unchanged");
    }
    return true;
  }
};

template <>
struct Codec<glm::vec2> : VecCodec<2> {};
template <>
struct Codec<glm::vec3> : VecCodec<3> {};
template <>
struct Codec<glm::vec4> : VecCodec<4> {};

}  // namespace velmora::reflect
