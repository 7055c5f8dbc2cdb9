/*
 * Checks how colours and glm vectors are read from JSON and written back as arrays, and that a
 * refused value leaves the target as it was.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/reflect/Fields.h"
#include "engine/reflect/GlmCodecs.h"

using namespace velmora;
using reflect::Json;

TEST(Color, ReadsArraysAndHexAndWritesArrays) {
  // Three numbers leave alpha at 1, and hex pairs are divided by 255, so 80 reads as 128 / 255.
  struct Case {
    const char* json;
    Color want;
  } cases[] = {
      {"[1, 0.5, 0.25]", {1, 0.5f, 0.25f, 1}},
      {"[0.1, 0.2, 0.3, 0.4]", {0.1f, 0.2f, 0.3f, 0.4f}},
      {"\"#FF8000\"", {1, 128 / 255.0f, 0, 1}},
      {"\"#00000080\"", {0, 0, 0, 128 / 255.0f}},
  };
  for (const auto& c : cases) {
    Color got;
    ASSERT_TRUE(reflect::FromJson(Json::parse(c.json), got)) << c.json;
    EXPECT_EQ(got, c.want) << c.json;
  }
  EXPECT_EQ(reflect::ToJson(Color(0.1f, 0.2f, 0.3f, 0.4f)).dump(), "[0.1,0.2,0.3,0.4]");
}

TEST(Color, BadValuesKeepTheOldColour) {
  for (const char* bad : {"\"#12\"", "\"red\"", "[1]", "{}", "3"}) {
    Color c = Color::red();
    EXPECT_FALSE(reflect::FromJson(Json::parse(bad), c)) << bad;
    EXPECT_EQ(c, Color::red()) << bad;
  }
}

TEST(Color, VectorsRoundTrip) {
  glm::vec3 v{1, 2, 3};
  EXPECT_EQ(reflect::ToJson(v).dump(), "[1.0,2.0,3.0]");
  glm::vec3 r{0, 0, 9};
  // Two numbers fill x and y only, so z keeps its 9.
  reflect::FromJson(Json::parse("[4, 5]"), r);
  EXPECT_EQ(r, glm::vec3(4, 5, 9));
}
