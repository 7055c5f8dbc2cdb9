/*
 * Checks that a MeshPack survives encoding and decoding, that Decode refuses damaged bytes, and
 * that a pack on disk can supply a terrain's heights. Sample builds the mesh and field that the
 * first test compares and the second damages at fixed offsets. The last test goes through the file
 * system, with the static generated root of Assets pointed at dataDir during each test and put
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <cstring>

#include "engine/io/Assets.h"
#include "engine/io/MeshPack.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

class MeshPackTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    previousGenerated = Assets::GeneratedRoot();
    Assets::SetGeneratedRoot(dataDir);
  }
  void TearDown() override {
    Assets::SetGeneratedRoot(previousGenerated);
    EngineFixture::TearDown();
  }
  // Bounds are not set here, so the maximum the round trip expects, (1, 2, 1), follows from the
  // vertices alone.
  static MeshPack Sample() {
    MeshPack p;
    auto m = std::make_shared<Mesh>();
    m->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 2, 1}};
    m->normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0.6f, 0.8f, 0}};
    m->colors = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1), Color(0.5f, 0.5f, 0.5f)};
    m->triangles = {0, 2, 1, 1, 2, 3};
    m->subMeshes = {{0, 3}, {3, 3}};
    p.meshes["quad"] = m;
    p.fields["heights"] = std::make_shared<const std::vector<float>>(std::vector<float>{0, 1, 2, 3});
    return p;
  }
  std::string previousGenerated;
};

TEST_F(MeshPackTest, RoundTripsMeshesAndFields) {
  MeshPack p = Sample();
  std::string error;
  auto back = MeshPack::Decode(p.Encode(), error);
  ASSERT_TRUE(back) << error;
  const Mesh& m = *back->meshes.at("quad");
  EXPECT_EQ(m.vertices, p.meshes["quad"]->vertices);
  EXPECT_EQ(m.triangles, p.meshes["quad"]->triangles);
  ASSERT_EQ(m.subMeshes.size(), 2u);
  EXPECT_EQ(m.subMeshes[1].indexStart, 3);
  // Normals take 6 bytes in the pack and colours 4, against 12 for a position, so these are
  // compared with a tolerance and positions exactly.
  EXPECT_NEAR(m.normals[3].x, 0.6f, 1e-4f);
  EXPECT_NEAR(m.colors[3].g, 0.5f, 0.01f);
  EXPECT_EQ(m.bounds.max, glm::vec3(1, 2, 1));
  EXPECT_EQ(*back->fields.at("heights"), *p.fields["heights"]);
}

// Every count and index comes from the file: a pack cut short, padded or pointing past its own
// data is refused whole, never read past its end.
TEST_F(MeshPackTest, RefusesBrokenBytes) {
  const std::string good = Sample().Encode();
  auto patched = [&](size_t at, uint32_t v, size_t bytes = 4) {
    std::string s = good;
    std::memcpy(&s[at], &v, bytes);
    return s;
  };
  auto withValue = [&](size_t at, float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    return patched(at, bits);
  };
  // Offsets: magic 4, version 4, count 4, kind 1, name length 2, "quad" 4, then the vertex count.
  const size_t vertexCount = 19, indexCountAt = vertexCount + 4, firstIndex = vertexCount + 13 + 4 * 12 + 4 * 6 + 4 * 4;
  // A mesh this small keeps two-byte indices.
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The first position starts 13 bytes after vertexCount, at 32: + 4 is its y and + 12 the second
  // vertex's x. Index 4 is one past the four vertices. The pack ends with the field's floats, so
  // size - 8 and size - 4 are the heights 2 and 3.
  const Case cases[] = {
      {"empty", ""},
      {"not a pack", "PNG\x0d rest of some other file"},
      {"cut short", good.substr(0, good.size() / 2)},
      {"a byte too many", good + "x"},
      {"huge vertex count", patched(vertexCount, 0x7fffffff)},
      {"index count not a multiple of three", patched(indexCountAt, 5)},
      {"index past the vertices", patched(firstIndex, 4, 2)},
      {"huge entry count", patched(8, 0xffffffffu)},
      {"a vertex not a number", withValue(vertexCount + 13 + 4, std::nanf(""))},
      {"a vertex 1e38 m away", withValue(vertexCount + 13 + 12, 1e38f)},
      {"a height not a number", withValue(good.size() - 8, std::nanf(""))},
      {"a height far below", withValue(good.size() - 4, -1e30f)},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(MeshPack::Decode(c.bytes, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// Generated files are found under the same packaged paths as authored ones, after them, and
// a terrain collider takes its heights from a pack there.
TEST_F(MeshPackTest, GeneratedPackFeedsATerrainCollider) {
  std::filesystem::create_directories(dataDir + "/Maps");
  MeshPack p;
  // Samples of a 3 x 3 grid over 20 m stand 10 m apart, so index 4 lies at x 10, z 10; 3 times the
  // size's y of 1 gives the 3 m the ray meets.
  p.fields["terrain"] = std::make_shared<const std::vector<float>>(std::vector<float>{0, 0, 0, 0, 3, 0, 0, 0, 0});
  ASSERT_TRUE(p.Write(dataDir + "/Maps/Test.pack"));
  EXPECT_TRUE(Assets::Resolve("Maps/Test.pack"));
  EXPECT_TRUE(Assets::Resolve("Settings/Layers")) << "authored assets are still found";

  auto* t = GameObject::Create("Terrain")->AddComponent<TerrainCollider>();
  t->SetResolution(3);
  t->SetSize({20, 1, 20});
  t->SetHeightmap("Maps/Test.pack#terrain");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10, 50, 10}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, 3.0f, 0.01f);

  // A missing entry leaves the collider without a shape, and says so.
  LogCapture log;
  auto* missing = GameObject::Create("Missing")->AddComponent<TerrainCollider>();
  missing->SetResolution(3);
  missing->transform()->SetPosition({100, 0, 0});
  missing->SetHeightmap("Maps/Test.pack#nothing");
  // This ray comes down 10 m in from the second collider's corner at x = 100; the first terrain
  // ends at x = 20 and can't answer in its place.
  EXPECT_FALSE(Physics::Raycast({110, 50, 10}, {0, -1, 0}, hit));
  EXPECT_TRUE(log.Contains("no field \"nothing\""));
}

}  // namespace
