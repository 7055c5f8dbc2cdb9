#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "support/ProceduralMeshes.h"

using namespace velmora;
using velmora::test::Generate;

class GarageRoomGeneratorTest : public EngineFixture {};

TEST_F(GarageRoomGeneratorTest, RoomAndFloorBuild) {
  GameObject* room = Generate("GarageRoom", {{"width", 10}, {"depth", 8}});
  auto* mesh = room->GetComponent<MeshFilter>()->mesh.get();
  ASSERT_TRUE(mesh);
  EXPECT_NEAR(mesh->bounds.size().x, 10.0f, 1e-4f);
  EXPECT_FALSE(room->GetComponent<MeshRenderer>()->castShadows);
  EXPECT_TRUE(room->transform()->Find("Lights"));

  GameObject* floor = Generate("ShowroomFloor", {{"radius", 2.0}});
  EXPECT_TRUE(floor->transform()->Find("Turntable/Ring"));
}
