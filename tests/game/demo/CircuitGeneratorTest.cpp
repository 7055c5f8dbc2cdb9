/*
 * Checks the circuit's geometry twice: first as arithmetic on Layout, then by dropping rays onto
 * the road and ground meshes. Both tests walk the centre line by distance s through Point and
 * Heading. The second needs the straight, radius and width given to the meshes in Part to equal
 * those it writes into its own Layout.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Fields.h"
#include "engine/render/ProceduralMesh.h"
#include "game/demo/CircuitGenerator.h"
#include "support/EngineFixture.h"

using namespace velmora;

TEST(CircuitLayout, CentreLineIsClosedSmoothAndStartsOnTheBottomStraight) {
  CircuitGenerator::Layout l;
  // Two straights of 160 plus two half-circle bends of radius 70: 320 + 439.82 = 759.82.
  EXPECT_NEAR(l.length(), 2 * 160.0f + 2 * 3.14159265f * 70.0f, 0.01f);
  EXPECT_NEAR(glm::distance(l.Point(80.0f), glm::vec3(0, 0, -70)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(l.Point(l.length()), l.Point(0.0f)), 0.0f, 1e-3f);
  const float ds = 0.5f;
  for (float s = 0; s < l.length(); s += ds) {
    glm::vec3 a = l.Point(s), b = l.Point(s + ds);
    ASSERT_NEAR(glm::distance(a, b), ds, 0.01f) << s;
    ASSERT_GT(glm::dot(glm::normalize(b - a), l.Heading(s)), 0.999f) << s;
  }
  EXPECT_FALSE(l.OnBend(10.0f));
  // The first bend starts at 160 and is about 220 long, so 260 lies within it.
  EXPECT_TRUE(l.OnBend(160.0f + 100.0f));
}

class CircuitGeneratorTest : public EngineFixture {
 protected:
  GameObject* Part(const char* generator, const char* material) {
    GameObject* o = GameObject::Create(generator);
    auto* p = o->AddComponent<ProceduralMesh>();
    p->generator = generator;
    p->parameters = {{"straight", 100}, {"radius", 40}, {"width", 10}};
    p->Awake();
    o->AddComponent<MeshCollider>()->SetMaterial({material});
    return o;
  }
};

TEST_F(CircuitGeneratorTest, CarsFindTheRoadOnTheRibbonAndTheGroundBesideIt) {
  Part("CircuitRoad", "asphalt");
  Part("CircuitGround", "grass");
  Run(0.05f);
  CircuitGenerator::Layout l;
  l.straight = 100;
  l.radius = 40;
  l.width = 10;
  for (float s = 0; s < l.length(); s += 17.0f) {
    // The heading turned by a quarter in the ground plane, so off is measured straight across the
    // road.
    glm::vec3 h = l.Heading(s), inward(-h.z, 0, h.x);
    // A width of 10 puts the edges 5 from the centre line, so 4.5 is just inside and the 12 used
    // below is well outside.
    for (float off : {0.0f, 4.5f, -4.5f}) {
      RaycastHit hit;
      ASSERT_TRUE(Physics::Raycast(l.Point(s) + inward * off + glm::vec3(0, 2, 0), {0, -1, 0}, hit, 5.0f)) << s;
      EXPECT_EQ(hit.collider->material().name, "asphalt") << s << " " << off;
      EXPECT_NEAR(hit.point.y, 0.0f, 0.03f);
      EXPECT_GT(hit.normal.y, 0.99f);
    }
    RaycastHit beside;
    ASSERT_TRUE(Physics::Raycast(l.Point(s) + inward * 12.0f + glm::vec3(0, 2, 0), {0, -1, 0}, beside, 5.0f));
    EXPECT_EQ(beside.collider->material().name, "grass") << s;
  }
}
