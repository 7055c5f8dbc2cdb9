/*
 * Builds meshes through the named generators and checks them by bounds, colours and child objects
 * rather than vertex by vertex. The width and badge size passed in are what the bounds are
 * measured against, with a small tolerance for rounding.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpriteShape.h"
#include "support/EngineFixture.h"
#include "support/ProceduralMeshes.h"

using namespace velmora;
using velmora::test::Generate;

class GarageRoomGeneratorTest : public EngineFixture {};

TEST_F(GarageRoomGeneratorTest, RoomAndFloorBuild) {
  GameObject* room = Generate("GarageRoom", {{"width", 10}, {"depth", 8}});
  auto* mesh = room->GetComponent<MeshFilter>()->mesh().get();
  ASSERT_TRUE(mesh);
  EXPECT_NEAR(mesh->bounds.size().x, 10.0f, 1e-4f);
  EXPECT_FALSE(room->GetComponent<MeshRenderer>()->castShadows);
  EXPECT_TRUE(room->transform()->Find("Lights"));

  GameObject* floor = Generate("ShowroomFloor", {{"radius", 2.0}});
  EXPECT_TRUE(floor->transform()->Find("Turntable/Ring"));
}

// The wall badge raises each brand's logo in the logo's colours, within the asked size and
// standing out toward the room; a logo that does not exist builds nothing.
TEST_F(GarageRoomGeneratorTest, BrandBadgeRaisesEachLogo) {
  for (const char* brand : {"Brands/Arvik", "Brands/Solenne", "Brands/Qasr", "Brands/Drayke", "Brands/Velmora"}) {
    SCOPED_TRACE(brand);
    auto* mesh = Generate("BrandBadge", {{"sprite", brand}, {"size", 1.4}})->GetComponent<MeshFilter>()->mesh().get();
    ASSERT_TRUE(mesh);
    ASSERT_FALSE(mesh->vertices.empty());
    // 1.4 is the limit on both sides, so a logo that is wider than high may end up lower than 1.4;
    // only an overshoot fails.
    EXPECT_LE(mesh->bounds.size().x, 1.4f + 1e-3f);
    EXPECT_LE(mesh->bounds.size().y, 1.4f + 1e-3f);
    EXPECT_GT(mesh->bounds.size().z, 0.0f);
    EXPECT_GE(mesh->bounds.min.z, -1e-4f) << "nothing sinks into the wall";
    // Joins red, green and blue into text so that colours can be kept in an ordered set; repeated
    // vertex colours then collapse into one entry.
    auto key = [](const Color& c) { return std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b); };
    std::set<std::string> shown, logo;
    for (const Color& c : mesh->colors) shown.insert(key(c));
    for (const SpritePart& p : SpriteLibrary::Find(brand)->parts) logo.insert(key(p.color));
    // Equality works both ways: a logo colour missing from the mesh fails as much as a mesh colour
    // the logo lacks.
    EXPECT_EQ(shown, logo) << "the logo's colours";
  }
  auto* none = Generate("BrandBadge", {{"sprite", "Brands/Nobody"}})->GetComponent<MeshFilter>()->mesh().get();
  EXPECT_TRUE(!none || none->vertices.empty());
}
