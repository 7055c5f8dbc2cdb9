#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/body/TireIndx.h"
#include "game/cars/wheels/WheelPartsGenerator.h"
#include "support/EngineFixture.h"
#include "support/ProceduralMeshes.h"

using namespace velmora;

namespace {

class TyreMesh : public EngineFixture {};

using W = WheelPartsGenerator;

float Radius(const glm::vec3& p) { return std::hypot(p.y, p.z); }

}  // namespace

// On every size the outer sidewall is a surface of its own on the outer face, mapped from the
// shoulder (v 0) to that size's bead (v 1) evenly, so what is drawn inside 0..1 stays on the
// sidewall; the tread's surface leaves that ring to it.
TEST_F(TyreMesh, EverySizesSidewallRunsFromShoulderToBead) {
  const float face = W::kWidth * 0.5f, shoulder = W::kRadius * W::kShoulder;
  for (int size = 0; size <= TireIndx::kLastSize; ++size) {
    const Mesh& mesh = *test::Generate("Tyre", {{"size", size}})->GetComponent<MeshFilter>()->mesh();
    ASSERT_EQ(mesh.subMeshCount(), 2) << size;
    ASSERT_EQ(mesh.uv.size(), mesh.vertices.size()) << size;
    const float bead = W::kRadius * W::kBead * TireIndx::RimScale(size);
    float vLow = 1.0f, vHigh = 0.0f;
    for (int i : mesh.GetTriangles(W::kSidewall)) {
      const glm::vec3& p = mesh.vertices[static_cast<size_t>(i)];
      const float v = mesh.uv[static_cast<size_t>(i)].y;
      EXPECT_NEAR(p.x, face, 1e-5f) << size;
      EXPECT_NEAR(Radius(p), shoulder + (bead - shoulder) * v, 1e-4f) << size;
      EXPECT_GT(mesh.normals[static_cast<size_t>(i)].x, 0.99f) << size;
      vLow = std::min(vLow, v);
      vHigh = std::max(vHigh, v);
    }
    EXPECT_NEAR(vLow, 0.0f, 1e-5f) << size;
    EXPECT_NEAR(vHigh, 1.0f, 1e-5f) << size;
    const std::vector<int> tread = mesh.GetTriangles(0);
    for (size_t t = 0; t + 2 < tread.size(); t += 3) {
      const glm::vec3 c = (mesh.vertices[static_cast<size_t>(tread[t])] + mesh.vertices[static_cast<size_t>(tread[t + 1])] +
                           mesh.vertices[static_cast<size_t>(tread[t + 2])]) / 3.0f;
      EXPECT_FALSE(std::abs(c.x - face) < 1e-4f && Radius(c) > bead && Radius(c) < shoulder) << size << " tread face " << t;
    }
  }
}

// Until a brand is put on it, the sidewall is the tyre's own rubber: it looks as the one-surface
// tyre did.
TEST_F(TyreMesh, SidewallWithoutABrandIsTheTyresRubber) {
  const auto* renderer = test::Generate("Tyre")->GetComponent<MeshRenderer>();
  ASSERT_EQ(renderer->sharedMaterials.size(), 2u);
  EXPECT_EQ(renderer->sharedMaterials[0], renderer->sharedMaterials[W::kSidewall]);
  EXPECT_NEAR(renderer->sharedMaterials[0]->color().r, 0.05f, 1e-6f);
}
