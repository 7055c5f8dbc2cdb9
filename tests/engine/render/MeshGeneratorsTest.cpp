/*
 * Checks generated geometry and the material and mesh data around it without opening a window.
 * Shapes from MeshBuilder are judged by their signed volume, which is positive only when the faces
 * point outwards on balance, and by their texture coordinates. Materials are read from JSON
 * documents, including the lookup of textures by name, and the last cases cover what a headless
 * engine answers when asked for a generator, a window or a picture.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/reflect/Fields.h"
#include "engine/render/GeneratedTextures.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "support/EngineFixture.h"
#include "support/ProceduralMeshes.h"

using namespace velmora;
using velmora::test::SignedVolume;

TEST(MeshBuilder, ClosedPiecesFaceOutwards) {
  MeshBuilder box;
  // The second argument is the full size, not the far corner: 2 * 3 * 4 gives the 24 expected
  // here.
  box.Box({1, 2, 3}, {2, 3, 4});
  EXPECT_NEAR(SignedVolume(*box.Build("Box")), 24.0f, 1e-3f);

  MeshBuilder cyl;
  cyl.Cylinder(0.5f, -1, 1, 64);
  // With its corners on the circle, a 64-sided prism holds about 1.568 against the true cylinder's
  // 1.571, so the tolerance of 0.02 covers the flat sides.
  EXPECT_NEAR(SignedVolume(*cyl.Build("Cylinder")), glm::pi<float>() * 0.25f * 2, 0.02f);

  // A mirroring transform keeps the faces outward.
  MeshBuilder mirrored;
  // Negating x turns the winding of each triangle around; unless the builder turns it back, the
  // volume would come out as -1.
  mirrored.Push(glm::mat4(glm::vec4(-1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1)));
  mirrored.Box({0, 0, 0}, {1, 1, 1});
  EXPECT_NEAR(SignedVolume(*mirrored.Build("Mirrored")), 1.0f, 1e-4f);
}

// Around the axis u follows the angle, along the profile v follows its length, on each vertex
// whichever way a face was turned (a mirror included).
TEST(MeshBuilder, LatheMapsAroundAndAlongTheProfile) {
  // The profile is given as radius and position along x: a straight piece of length 1, then a
  // slanted one of length sqrt(2). So v is 1 / 2.414 = 0.414 at x = 0 and 1 at x = 1.
  const float total = 1.0f + std::sqrt(2.0f);
  auto along = [&](float x) { return x <= 0.0f ? (x + 1.0f) / total : (1.0f + x * std::sqrt(2.0f)) / total; };
  for (const float mirror : {1.0f, -1.0f}) {
    SCOPED_TRACE(mirror);
    MeshBuilder b;
    b.Push(glm::mat4(glm::vec4(mirror, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1)));
    b.Lathe({{1.0f, -1.0f}, {1.0f, 0.0f}, {2.0f, 1.0f}}, 8, false);
    auto m = b.Build("Lathed");
    ASSERT_EQ(m->uv.size(), m->vertices.size());
    ASSERT_FALSE(m->vertices.empty());
    EXPECT_GT(SignedVolume(*m), 0.0f);
    for (size_t i = 0; i < m->vertices.size(); ++i) {
      const glm::vec3 p = m->vertices[i];
      const glm::vec2 uv = m->uv[i];
      // Multiplying by the mirror sign again gives the position before mirroring, which is what v
      // was laid out on.
      EXPECT_NEAR(uv.y, along(p.x * mirror), 1e-5f) << i;
      // The angle starts at +y and grows toward +z. atan2 gives the second half turn as negative,
      // so a vertex at -z reads -0.25 and becomes 0.75. On the seam the same position carries both
      // u = 0 and u = 1, and only its own u tells which is meant.
      float turn = std::atan2(p.z, p.y) / glm::two_pi<float>();
      if (turn < -1e-5f) turn += 1.0f;
      if (uv.x > 0.99f && turn < 1e-5f) turn = 1.0f;  // the seam's far side
      EXPECT_NEAR(uv.x, turn, 1e-4f) << i;
    }
  }
}

// A name registered as a generated picture gives that picture, made once; any other name stays a
// render target, as before.
TEST(Material, TexturesNameGeneratedPicturesFirst) {
  int made = 0;
  GeneratedTextures::Register("Test/Stripes", [&] {
    ++made;
    return std::make_shared<Texture>("Test/Stripes", 2, 1, std::vector<uint8_t>(8, 255));
  });
  auto doc = reflect::Json::parse(R"({"textures": {"_MainTex": "Test/Stripes", "_Detail": "Test/Mirror"}})");
  // Both materials name the same picture, so the factory's counter shows whether the second lookup
  // reuses the first one's result.
  auto a = Material::FromJson(doc, "A"), b = Material::FromJson(doc, "B");
  ASSERT_NE(a->GetTexture("_MainTex"), nullptr);
  EXPECT_EQ(a->GetTexture("_MainTex")->name, "Test/Stripes");
  EXPECT_EQ(a->GetTexture("_MainTex"), b->GetTexture("_MainTex"));
  EXPECT_EQ(made, 1);
  EXPECT_EQ(a->GetTexture("_Detail"), RenderTexture::Find("Test/Mirror"));
  EXPECT_EQ(GeneratedTextures::Find("Test/None"), nullptr);
}

TEST(Mesh, SubMeshesShareOneTriangleList) {
  Mesh m;
  m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  m.SetTriangles({0, 1, 2}, 0);
  m.SetTriangles({0, 2, 3}, 1);
  EXPECT_EQ(m.subMeshCount(), 2);
  EXPECT_EQ(m.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(m.GetTriangles(1), (std::vector<int>{0, 2, 3}));
  // Replacing the first range with one of equal length must leave the second range's indices as
  // they were.
  m.SetTriangles({1, 2, 3}, 0);
  EXPECT_EQ(m.GetTriangles(0), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(m.GetTriangles(1), (std::vector<int>{0, 2, 3}));
  m.RecalculateNormals();
  // Clockwise seen from -z: the normals point at the viewer.
  EXPECT_NEAR(m.normals[0].z, -1.0f, 1e-5f);
  m.RecalculateBounds();
  EXPECT_EQ(m.bounds.max, glm::vec3(1, 1, 0));
}

class MeshGeneratorsTest : public EngineFixture {};

TEST_F(MeshGeneratorsTest, UnknownGeneratorsAreReported) {
  // The capture has to exist before the object is generated, or the message would be missed.
  LogCapture log;
  GameObject* none = test::Generate("Teapot");
  EXPECT_FALSE(none->GetComponent<ProceduralMesh>()->built());
  EXPECT_TRUE(log.Contains("no mesh generator \"Teapot\""));
}

TEST(Material, ReadsPropertiesFromADocument) {
  auto doc = reflect::Json::parse(
      R"({"shader": "Standard", "renderQueue": 3000, "colors": {"_BaseColor": "#FF000080"},
          "floats": {"_Glow": 1, "_Bad": "x"}})");
  auto m = Material::FromJson(doc, "Lights");
  EXPECT_EQ(m->renderQueue, 3000);
  // The last two hex digits are alpha: 80 is 128 of 255, about half.
  EXPECT_EQ(m->color(), Color(1, 0, 0, 128 / 255.0f));
  EXPECT_FLOAT_EQ(m->GetFloat("_Glow"), 1.0f);
  EXPECT_TRUE(m->HasProperty("_Glow"));
  // A float given as text is left out altogether, not stored as zero.
  EXPECT_FALSE(m->HasProperty("_Bad"));
  EXPECT_FALSE(m->HasProperty("_Other"));
}

TEST_F(MeshGeneratorsTest, NoWindowWhenHeadless) {
  EXPECT_EQ(Window::Open({}), nullptr);
  bool called = false;
  // The flag turns true only if the callback has run at once and was handed an empty image;
  // nothing may stay queued for a frame that is never drawn.
  Screenshot::CaptureAtEndOfFrame([&](const Screenshot::Image& i) { called = i.rgba.empty(); });
  EXPECT_TRUE(called);
  EXPECT_FALSE(Screenshot::pending());
}
