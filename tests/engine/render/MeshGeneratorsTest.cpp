#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/render/Material.h"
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
  box.Box({1, 2, 3}, {2, 3, 4});
  EXPECT_NEAR(SignedVolume(*box.Build("Box")), 24.0f, 1e-3f);

  MeshBuilder cyl;
  cyl.Cylinder(0.5f, -1, 1, 64);
  EXPECT_NEAR(SignedVolume(*cyl.Build("Cylinder")), glm::pi<float>() * 0.25f * 2, 0.02f);

  // A mirroring transform keeps the faces outward.
  MeshBuilder mirrored;
  mirrored.Push(glm::mat4(glm::vec4(-1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1)));
  mirrored.Box({0, 0, 0}, {1, 1, 1});
  EXPECT_NEAR(SignedVolume(*mirrored.Build("Mirrored")), 1.0f, 1e-4f);
}

TEST(Mesh, SubMeshesShareOneTriangleList) {
  Mesh m;
  m.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  m.SetTriangles({0, 1, 2}, 0);
  m.SetTriangles({0, 2, 3}, 1);
  EXPECT_EQ(m.subMeshCount(), 2);
  EXPECT_EQ(m.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(m.GetTriangles(1), (std::vector<int>{0, 2, 3}));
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
  EXPECT_EQ(m->color(), Color(1, 0, 0, 128 / 255.0f));
  EXPECT_FLOAT_EQ(m->GetFloat("_Glow"), 1.0f);
  EXPECT_TRUE(m->HasProperty("_Glow"));
  EXPECT_FALSE(m->HasProperty("_Bad"));
  EXPECT_FALSE(m->HasProperty("_Other"));
}

TEST_F(MeshGeneratorsTest, NoWindowWhenHeadless) {
  EXPECT_EQ(Window::Open({}), nullptr);
  bool called = false;
  Screenshot::CaptureAtEndOfFrame([&](const Screenshot::Image& i) { called = i.rgba.empty(); });
  EXPECT_TRUE(called);
  EXPECT_FALSE(Screenshot::pending());
}
