/*
 * Generates cars from named parameters and inspects the objects that come out: their parts,
 * meshes, materials and wheels. The first test follows given sizes and paint into the result, the
 * second checks when a renderer gets a material of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/body/CarBodyGenerator.h"
#include "support/EngineFixture.h"
#include "support/ProceduralMeshes.h"

using namespace velmora;
using velmora::test::Generate;

class CarBodyGeneratorTest : public EngineFixture {};

TEST_F(CarBodyGeneratorTest, CarHasNamedPartsAndFourWheelsInOrder) {
  GameObject* car = Generate("CarBody", {{"paint", {0.1, 0.2, 0.9}}, {"wheelBase", 2.8}, {"track", 1.6}});
  for (const char* part : {"Body", "Cabin", "Windows", "FrontLights", "RearLights", "Trim"}) {
    Transform* t = car->transform()->Find(part);
    ASSERT_TRUE(t) << part;
    auto* f = t->gameObject()->GetComponent<MeshFilter>();
    ASSERT_TRUE(f && f->mesh() && !f->mesh()->triangles.empty()) << part;
    EXPECT_TRUE(t->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial()) << part;
  }
  auto* body = car->transform()->Find("Body")->gameObject()->GetComponent<MeshRenderer>();
  EXPECT_EQ(body->sharedMaterial()->color(), Color(0.1f, 0.2f, 0.9f));
  EXPECT_TRUE(body->sharedMaterial()->HasProperty("_Dirt_Strength"));
  // The signed volume depends on the winding of the triangles, so a body turned inside out would
  // give a negative number and fail.
  EXPECT_GT(test::SignedVolume(*car->transform()->Find("Body")->gameObject()->GetComponent<MeshFilter>()->mesh()), 1.0f);
  // Half the track gives x = 0.8 and half the wheel base z = 1.4. The +z pair comes first, and
  // within a pair the -x wheel.
  glm::vec3 expected[4] = {{-0.8f, 0.33f, 1.4f}, {0.8f, 0.33f, 1.4f}, {-0.8f, 0.33f, -1.4f}, {0.8f, 0.33f, -1.4f}};
  for (int i = 0; i < 4; ++i) {
    Transform* w = car->transform()->Find(CarBodyGenerator::kWheelNames[i]);
    ASSERT_TRUE(w) << i;
    // The wheels must be consecutive siblings in the order of kWheelNames, not merely present.
    EXPECT_EQ(w->GetSiblingIndex(), car->transform()->Find(CarBodyGenerator::kWheelNames[0])->GetSiblingIndex() + i);
    EXPECT_NEAR(glm::distance(w->localPosition(), expected[i]), 0.0f, 1e-5f) << i;
    EXPECT_TRUE(w->Find("Tyre") && w->Find("Rim")) << i;
  }
}

TEST_F(CarBodyGeneratorTest, RendererCopiesMaterialsOnlyWhenAsked) {
  GameObject* car = Generate("CarBody");
  auto* body = car->transform()->Find("Body")->gameObject()->GetComponent<MeshRenderer>();
  auto* cabin = car->transform()->Find("Cabin")->gameObject()->GetComponent<MeshRenderer>();
  // Taken before material() is called, because that call gives the renderer its own copy and
  // sharedMaterial() then returns the copy.
  auto shared = body->sharedMaterial();
  body->material()->SetMainColor(Color::green());
  EXPECT_NE(body->sharedMaterial(), shared);
  EXPECT_EQ(body->sharedMaterial()->color(), Color::green());
  // Had the colour been written to a material both parts use, the cabin would be green too.
  EXPECT_NE(cabin->sharedMaterial()->color(), Color::green());
}
