#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ShadowCascades.h"

using namespace velmora;

namespace {

// The slice a point at this depth along the view falls in, as the lit program picks it; -1 beyond.
int SliceAt(const ShadowCascades& c, float depth) {
  for (int i = 0; i < c.count; ++i)
    if (depth <= c.splits[static_cast<size_t>(i)]) return i;
  return -1;
}

bool Inside(const glm::mat4& viewProj, const glm::vec3& p) {
  glm::vec4 c = viewProj * glm::vec4(p, 1.0f);
  glm::vec3 n = glm::vec3(c) / c.w;
  return std::abs(n.x) <= 1.0f && std::abs(n.y) <= 1.0f && std::abs(n.z) <= 1.0f;
}

}  // namespace

TEST(ShadowCascades, SlicesCoverTheViewFromNearToTheShadowDistance) {
  ShadowCascades::View v;
  v.position = {10, 2, -30};
  v.forward = glm::normalize(glm::vec3(0.3f, -0.1f, 1.0f));
  v.fieldOfView = 60.0f;
  v.aspect = 16.0f / 9.0f;
  glm::vec3 right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), v.forward));
  glm::vec3 up = glm::cross(v.forward, right);
  glm::vec3 sun = glm::normalize(glm::vec3(-0.4f, 0.8f, 0.3f));
  struct Case {
    int count;
    float distance;
  };
  for (Case k : {Case{1, 60}, Case{2, 120}, Case{4, 600}}) {
    ShadowCascades c = ShadowCascades::Compute(v, sun, k.distance, k.count, 1024);
    ASSERT_EQ(c.count, k.count);
    EXPECT_FLOAT_EQ(c.splits[static_cast<size_t>(k.count - 1)], k.distance);
    float tanY = std::tan(glm::radians(30.0f)), tanX = tanY * v.aspect;
    // Every corner of the view at every depth up to the distance lies in its slice's map.
    for (float depth = 0.5f; depth <= k.distance; depth *= 1.3f) {
      int i = SliceAt(c, depth);
      ASSERT_GE(i, 0) << depth;
      if (i > 0) {
        EXPECT_GT(depth, c.splits[static_cast<size_t>(i - 1)]);
      }
      for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
          glm::vec3 p = v.position + v.forward * depth + right * (sx * tanX * depth) + up * (sy * tanY * depth);
          EXPECT_TRUE(Inside(c.viewProj[static_cast<size_t>(i)], p)) << k.count << " slices, depth " << depth;
        }
    }
    EXPECT_EQ(SliceAt(c, k.distance * 1.01f), -1);
    // Near slices are finer than far ones.
    for (int i = 1; i < c.count; ++i)
      EXPECT_LT(c.texelSize[static_cast<size_t>(i - 1)], c.texelSize[static_cast<size_t>(i)]);
  }
  EXPECT_LT(ShadowCascades::Compute(v, sun, 600, 4, 2048).splits[0], 60.0f);
  EXPECT_EQ(ShadowCascades::Compute(v, sun, 100, 9, 512).count, ShadowCascades::kMax);
}

TEST(ShadowCascades, SmallMovesOfTheCameraKeepTheMapOnWholeTexels) {
  ShadowCascades::View v;
  glm::vec3 sun = glm::normalize(glm::vec3(0.2f, 1.0f, 0.4f));
  ShadowCascades a = ShadowCascades::Compute(v, sun, 100, 2, 1024);
  v.position.x += 0.013f;
  ShadowCascades b = ShadowCascades::Compute(v, sun, 100, 2, 1024);
  // A point fixed in the world moves on the map by a whole number of texels, or not at all.
  glm::vec4 pa = a.viewProj[0] * glm::vec4(3, 0, 8, 1), pb = b.viewProj[0] * glm::vec4(3, 0, 8, 1);
  float texels = (pb.x - pa.x) * 0.5f * 1024.0f;
  EXPECT_NEAR(texels, std::round(texels), 1e-2f);
}
