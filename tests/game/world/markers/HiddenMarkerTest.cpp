/*
 * Adds each marker by its registered name to an object with a MeshRenderer and compares the
 * renderer's state before and after one frame.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

using namespace velmora;

using HiddenMarkers = EngineFixture;

// Zone and spot markers show their volume only while the scene is edited; surface tags keep theirs.
TEST_F(HiddenMarkers, SwitchOffTheirOwnRendererOnTheFirstFrame) {
  struct Case {
    const char* marker;
    bool hidden;
  };
  const Case cases[] = {{"StartPosition_Ref", true}, {"RespawnPoints_Ref", true}, {"Boarder_Ref", true},
                        {"GasStation_Ref", true},    {"Gameplay_MyGarage_Ref", true}, {"ObjectivesTrigger", true},
                        {"AsphaltRef", false},       {"DirtRef", false},          {"GroundRef", false}};
  for (const Case& c : cases) {
    GameObject* o = GameObject::Create(c.marker);
    // The renderer is added first, so it already exists when the marker arrives.
    auto* r = o->AddComponent<MeshRenderer>();
    ASSERT_NE(o->AddComponent(c.marker), nullptr) << c.marker;
    // Still visible at this point: the hiding belongs to the first frame, not to adding the
    // component.
    EXPECT_TRUE(r->enabled()) << c.marker;
    engine->Step(1 / 60.f);
    EXPECT_EQ(r->enabled(), !c.hidden) << c.marker;
  }
}
