#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/render/CarBodyGenerator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

// Positive when every face winds clockwise seen from outside (outward normals).
float SignedVolume(const Mesh& m) {
  float v = 0;
  for (size_t i = 0; i + 2 < m.triangles.size(); i += 3)
    v += glm::dot(m.vertices[m.triangles[i]],
                  glm::cross(m.vertices[m.triangles[i + 1]], m.vertices[m.triangles[i + 2]])) / 6.0f;
  return v;
}

class MeshGeneratorsTest : public EngineFixture {
 protected:
  GameObject* Generate(const std::string& generator, reflect::Json params = reflect::Json::object()) {
    GameObject* o = GameObject::Create(generator);
    auto* p = o->AddComponent<ProceduralMesh>();
    p->generator = generator;
    p->parameters = params;
    p->Awake();
    return o;
  }
};

}  // namespace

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

TEST_F(MeshGeneratorsTest, CarHasNamedPartsAndFourWheelsInOrder) {
  GameObject* car = Generate("CarBody", {{"paint", {0.1, 0.2, 0.9}}, {"wheelBase", 2.8}, {"track", 1.6}});
  for (const char* part : {"Body", "Cabin", "Windows", "FrontLights", "RearLights", "Trim"}) {
    Transform* t = car->transform()->Find(part);
    ASSERT_TRUE(t) << part;
    auto* f = t->gameObject()->GetComponent<MeshFilter>();
    ASSERT_TRUE(f && f->mesh && !f->mesh->triangles.empty()) << part;
    EXPECT_TRUE(t->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial()) << part;
  }
  auto* body = car->transform()->Find("Body")->gameObject()->GetComponent<MeshRenderer>();
  EXPECT_EQ(body->sharedMaterial()->color(), Color(0.1f, 0.2f, 0.9f));
  EXPECT_TRUE(body->sharedMaterial()->HasProperty("_Dirt_Strength"));
  EXPECT_GT(SignedVolume(*car->transform()->Find("Body")->gameObject()->GetComponent<MeshFilter>()->mesh), 1.0f);
  glm::vec3 expected[4] = {{-0.8f, 0.33f, 1.4f}, {0.8f, 0.33f, 1.4f}, {-0.8f, 0.33f, -1.4f}, {0.8f, 0.33f, -1.4f}};
  for (int i = 0; i < 4; ++i) {
    Transform* w = car->transform()->Find(CarBodyGenerator::kWheelNames[i]);
    ASSERT_TRUE(w) << i;
    EXPECT_EQ(w->GetSiblingIndex(), car->transform()->Find(CarBodyGenerator::kWheelNames[0])->GetSiblingIndex() + i);
    EXPECT_NEAR(glm::distance(w->localPosition, expected[i]), 0.0f, 1e-5f) << i;
    EXPECT_TRUE(w->Find("Tyre") && w->Find("Rim")) << i;
  }
}

TEST_F(MeshGeneratorsTest, RoomAndFloorBuildAndUnknownGeneratorsAreReported) {
  GameObject* room = Generate("GarageRoom", {{"width", 10}, {"depth", 8}});
  auto* mesh = room->GetComponent<MeshFilter>()->mesh.get();
  ASSERT_TRUE(mesh);
  EXPECT_NEAR(mesh->bounds.size().x, 10.0f, 1e-4f);
  EXPECT_FALSE(room->GetComponent<MeshRenderer>()->castShadows);
  EXPECT_TRUE(room->transform()->Find("Lights"));

  GameObject* floor = Generate("ShowroomFloor", {{"radius", 2.0}});
  EXPECT_TRUE(floor->transform()->Find("Turntable/Ring"));

  LogCapture log;
  GameObject* none = Generate("Teapot");
  EXPECT_FALSE(none->GetComponent<ProceduralMesh>()->built());
  EXPECT_TRUE(log.Contains("no mesh generator \"Teapot\""));
}

TEST_F(MeshGeneratorsTest, RendererCopiesMaterialsOnlyWhenAsked) {
  GameObject* car = Generate("CarBody");
  auto* body = car->transform()->Find("Body")->gameObject()->GetComponent<MeshRenderer>();
  auto* cabin = car->transform()->Find("Cabin")->gameObject()->GetComponent<MeshRenderer>();
  auto shared = body->sharedMaterial();
  body->material()->SetMainColor(Color::green());
  EXPECT_NE(body->sharedMaterial(), shared);
  EXPECT_EQ(body->sharedMaterial()->color(), Color::green());
  EXPECT_NE(cabin->sharedMaterial()->color(), Color::green());
}

TEST(Material, ReadsPropertiesFromADocument) {
  auto doc = reflect::Json::parse(
      R"({"shader": "Standard", "renderQueue": 3000, "colors": {"_BaseColor": "#FF000080"},
          "floats": {"_FrontLights": 1, "_Bad": "x"}})");
  auto m = Material::FromJson(doc, "Lights");
  EXPECT_EQ(m->renderQueue, 3000);
  EXPECT_EQ(m->color(), Color(1, 0, 0, 128 / 255.0f));
  EXPECT_FLOAT_EQ(m->GetFloat("_FrontLights"), 1.0f);
  EXPECT_TRUE(m->HasProperty("_FrontLights"));
  EXPECT_FALSE(m->HasProperty("_Bad"));
  EXPECT_FALSE(m->HasProperty("_RearLights"));
}

TEST_F(MeshGeneratorsTest, NoWindowWhenHeadless) {
  EXPECT_EQ(Window::Open({}), nullptr);
  bool called = false;
  Screenshot::CaptureAtEndOfFrame([&](const Screenshot::Image& i) { called = i.rgba.empty(); });
  EXPECT_TRUE(called);
  EXPECT_FALSE(Screenshot::pending());
}
