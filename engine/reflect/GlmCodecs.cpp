/*
 * Writes and reads glm vectors of two, three and four floats through one pair of templates sized
 * by N, to which the codecs forward.
 */
#include "engine/reflect/GlmCodecs.h"

#include "engine/reflect/Fields.h"

namespace velmora::reflect {

namespace {
template <int N>
void WriteVec(const glm::vec<N, float, glm::defaultp>& v, Json& out) {
  out = Json::array();
  for (int i = 0; i < N; ++i) out.push_back(ShortestDouble(v[i]));
}

template <int N>
bool ReadVec(const Json& j, glm::vec<N, float, glm::defaultp>& v, ReadContext* ctx) {
  if (!j.is_array()) return false;
  // Stops at the shorter of the two: [1, 2] read into a vec3 sets x and y and keeps z, while items
  // past N are ignored.
  for (int i = 0; i < N && i < static_cast<int>(j.size()); ++i) {
    FieldScope scope(ctx, static_cast<size_t>(i));
    // A mistyped component is reported under its index and the others are still read.
    if (!Codec<float>::Read(j[i], v[i], ctx)) Report(ctx, "has the wrong type; left unchanged");
  }
  return true;
}
}  // namespace

void Codec<glm::vec2>::Write(const glm::vec2& v, Json& out) { WriteVec<2>(v, out); }
bool Codec<glm::vec2>::Read(const Json& j, glm::vec2& v, ReadContext* ctx) { return ReadVec<2>(j, v, ctx); }
void Codec<glm::vec3>::Write(const glm::vec3& v, Json& out) { WriteVec<3>(v, out); }
bool Codec<glm::vec3>::Read(const Json& j, glm::vec3& v, ReadContext* ctx) { return ReadVec<3>(j, v, ctx); }
void Codec<glm::vec4>::Write(const glm::vec4& v, Json& out) { WriteVec<4>(v, out); }
bool Codec<glm::vec4>::Read(const Json& j, glm::vec4& v, ReadContext* ctx) { return ReadVec<4>(j, v, ctx); }

}  // namespace velmora::reflect
