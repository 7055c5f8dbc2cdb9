/*
 * Builds a town of six cubes in two materials plus one cube whose mesh is marked dynamic, runs
 * Combine once on the root and checks what it leaves behind. The six source renderers must be off
 * and the dynamic one still on. The town's children are then searched by name for the merged
 * objects, whose material, triangle count and bounds are compared with their sources.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshGenerators.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatchingUtility.h"
#include "support/EngineFixture.h"
#include "support/ProceduralMeshes.h"

using namespace velmora;

using StaticBatchingUtilityTest = EngineFixture;

TEST_F(StaticBatchingUtilityTest, JoinsStillMeshesByMaterialAndStopsTheirRenderers) {
  auto concrete = MeshGenerators::MakeMaterial(Color(0.6f, 0.6f, 0.6f), 0.1f);
  auto metal = MeshGenerators::MakeMaterial(Color(0.3f, 0.3f, 0.35f), 0.7f, 1.0f);
  GameObject* town = GameObject::Create("Town");
  town->transform()->SetPosition({100, 0, 0});
  std::vector<MeshRenderer*> parts;
  // The cubes at i = 0 and 3 are metal (x = 0 and 9), the other four concrete (x = 3, 6, 12, 15);
  // the factors 2 and 4 and the bounds below follow from this.
  for (int i = 0; i < 6; ++i) {
    GameObject* p = test::Generate("Cube");
    p->transform()->SetParent(town->transform(), false);
    p->transform()->SetLocalPosition({static_cast<float>(i) * 3.0f, 0, 0});
    auto* r = p->GetComponent<MeshRenderer>();
    // Part 4 has a material of its own that looks like the concrete: it joins the concrete batch.
    r->sharedMaterials = {i == 4 ? MeshGenerators::MakeMaterial(Color(0.6f, 0.6f, 0.6f), 0.1f) : i % 3 ? concrete : metal};
    parts.push_back(r);
  }
  GameObject* moving = test::Generate("Cube");
  moving->transform()->SetParent(town->transform(), false);
  moving->GetComponent<MeshFilter>()->mesh()->dynamic = true;

  EXPECT_EQ(StaticBatchingUtility::Combine(*town), 2);
  for (MeshRenderer* r : parts) EXPECT_FALSE(r->enabled());
  EXPECT_TRUE(moving->GetComponent<MeshRenderer>()->enabled());
  size_t cubeTriangles = parts[0]->gameObject()->GetComponent<MeshFilter>()->mesh()->triangles.size();
  int batches = 0;
  for (Transform* t : town->transform()->children()) {
    if (t->gameObject()->name.rfind("Combined Mesh", 0) != 0) continue;
    ++batches;
    const Mesh& m = *t->gameObject()->GetComponent<MeshFilter>()->mesh();
    bool isMetal = t->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial() == metal;
    if (!isMetal) EXPECT_EQ(t->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial(), concrete);
    EXPECT_EQ(m.triangles.size(), cubeTriangles * (isMetal ? 2 : 4));
    // Vertices sit where their parts were, in the town's own space.
    EXPECT_NEAR(m.bounds.max.x, isMetal ? 9.5f : 15.5f, 1e-4f);
    // The town's own x of 100 comes on top: metal starts at 100 + 0 - 0.5 = 99.5, concrete at 100
    // + 3 - 0.5 = 102.5.
    EXPECT_NEAR(t->TransformPoint(m.bounds.min).x, 99.5f + (isMetal ? 0.0f : 3.0f), 1e-4f);
  }
  EXPECT_EQ(batches, 2);
}
