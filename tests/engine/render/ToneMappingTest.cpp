#include <gtest/gtest.h>

#include "engine/render/ToneMapping.h"

using namespace velmora;

TEST(ToneMapping, BrightLightStaysBelowWhiteAndKeepsItsOrder) {
  float last = -1.0f;
  for (float x : {0.0f, 0.05f, 0.18f, 0.5f, 1.0f, 2.0f, 4.0f, 16.0f, 100.0f, 1e4f}) {
    float y = ToneMapping::Apply(glm::vec3(x)).x;
    EXPECT_LT(y, 1.0f) << x;
    EXPECT_GT(y, last) << x;
    last = y;
  }
  EXPECT_EQ(ToneMapping::Apply(glm::vec3(0.0f)).x, 0.0f);
  // A red lamp many times brighter than white stays red rather than turning white.
  glm::vec3 lamp = ToneMapping::Apply({20.0f, 1.0f, 1.0f});
  EXPECT_GT(lamp.x - lamp.y, 0.15f);
}

TEST(ToneMapping, InverseGivesTheLightThatMapsBack) {
  for (float y : {0.0f, 0.1f, 0.5f, 0.9f, 0.999f}) {
    float x = ToneMapping::Inverse(glm::vec3(y)).x;
    EXPECT_NEAR(ToneMapping::Apply(glm::vec3(x)).x, y, 1e-4f) << y;
  }
  // White itself comes back as a light bright enough to show as white.
  EXPECT_GT(ToneMapping::Apply(ToneMapping::Inverse(glm::vec3(1.0f))).x, 0.998f);
}
