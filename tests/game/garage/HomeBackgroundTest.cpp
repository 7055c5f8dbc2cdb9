/*
 * Covers three separate things: the timed change of backdrop pictures, the way from the home menu
 * to the map scene, and the reading of achievement records from JSON. The slideshow test builds a
 * bare object and samples it over time, while the map test needs a full home scene with an owned
 * car and works by clicking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/Fields.h"
#include "engine/ui/Image.h"
#include "game/garage/AchievementsSystem.h"
#include "game/garage/HomeBackgroundManager.h"
#include "game/garage/Velmora_Gameplay_Handler_Master.h"
#include "support/EngineFixture.h"
#include "support/OwnedCarsHome.h"

using namespace velmora;

namespace {

class HomeBackground : public EngineFixture {
 protected:
  // Leaves image pointing at the newest backdrop, which is the one Shown samples; those of earlier
  // cases stay in the scene.
  HomeBackgroundManager* Slideshow(std::vector<std::string> pictures, int start = 0) {
    GameObject* o = GameObject::Create("Backdrop");
    image = o->AddComponent<Image>();
    auto* m = o->AddComponent<HomeBackgroundManager>();
    m->BackgroundContainer = image;
    m->Backgrounds = std::move(pictures);
    m->BackgroundsIndx = start;
    return m;
  }
  // The picture shown in the middle of each 3 s slot.
  std::vector<std::string> Shown(int slots) {
    std::vector<std::string> seen;
    // Half a slot is run first, so with 3 s pictures the samples fall at 1.5, 4.5 and 7.5 s, well
    // away from the changes.
    Run(HomeBackgroundManager::kPictureSeconds / 2);
    for (int i = 0; i < slots; ++i) {
      seen.push_back(image->sprite);
      Run(HomeBackgroundManager::kPictureSeconds);
    }
    return seen;
  }
  Image* image = nullptr;
};

class HomeScreenToTheMap : public OwnedCarsHome {};

}  // namespace

TEST_F(HomeBackground, PicturesCycleEveryThreeSecondsFromTheSetStart) {
  struct Case {
    std::vector<std::string> pictures;
    int start;
    std::vector<std::string> shown;
  };
  // Five slots of three pictures run past the end of the list, so the wrap is seen as well: start
  // 2 gives c, a, b, c, a.
  const std::vector<Case> cases = {
      {{"a", "b", "c"}, 0, {"a", "b", "c", "a", "b"}},
      {{"a", "b", "c"}, 2, {"c", "a", "b", "c", "a"}},
      {{"a"}, 0, {"a", "a", "a"}},
      {{"a", "b"}, 7, {"a", "b", "a"}},  // a start out of range begins at the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    Slideshow(c.pictures, c.start);
    EXPECT_EQ(Shown(static_cast<int>(c.shown.size())), c.shown);
  }
}

// The home screen's map button goes through the home scene's one route onto the map, and comes
// back when that route refuses (no active car).
TEST_F(HomeScreenToTheMap, TheMapButtonLeadsOntoTheMapOrBackToTheScreen) {
  for (bool hasCar : {false, true}) {
    SCOPED_TRACE(hasCar);
    if (hasCar) {
      // The second pass needs a fresh start, as the first removed the car and left a menu open;
      // the reset comes first so that two engines do not live at once.
      engine.reset();
      engine = std::make_unique<Engine>(options);
    }
    Home({{"Velmora", "Sandstorm", 1}}, 1000);
    // Home puts a car on show in both passes; removing it is what makes the route refuse.
    if (!hasCar) Destroy(PlayerCarsMaster::instance->Player.get());
    const std::string menu = "Canvas/VelmoraGameplay_SinglePlayer_Menu";
    Click("Canvas/HomeMenu/PlayButton");
    Run(0.1f);
    Click("Canvas/VelmoraGameplayTypes_Menu/SinglePlayerButton");
    Run(0.1f);
    ASSERT_TRUE(Shown(menu + "/Background"));
    EXPECT_EQ(Find(menu + "/Background")->GetComponent<Image>()->sprite, "UI/Backgrounds/ZIZ_0");
    Click(menu + "/OpenMapButton");
    // The test runs no time between the click and these checks, so the menu must give way to the
    // loading screen at once.
    EXPECT_FALSE(Shown(menu));
    EXPECT_TRUE(Shown("Canvas/WaitForLoadingMenu"));
    if (hasCar) {
      EXPECT_TRUE(RunUntil([&] { return engine->activeSceneName() == "DesertEnvironment"; }, 3.0f));
    } else {
      Run(0.3f);
      EXPECT_TRUE(Shown(menu)) << "the screen comes back";
      EXPECT_FALSE(Shown("Canvas/WaitForLoadingMenu"));
    }
  }
}

// The achievements a scene declares and their saved form read back as written; the first
// instance stays the one every part finds.
TEST_F(HomeBackground, AchievementRecordsReadAsDeclared) {
  auto* first = GameObject::Create("A")->AddComponent<AchievementsSystem>();
  GameObject::Create("B")->AddComponent<AchievementsSystem>();
  EXPECT_EQ(AchievementsSystem::Instance.get(), first);

  AchievementsSystem::AchievementsProfile profile;
  // The condition and reward are text although they look like numbers; only the index is a JSON
  // number.
  ASSERT_TRUE(reflect::FromJson(reflect::ParseJson(R"({"AchievementsClass":"Drift","AchievementsType":"Points",
      "AchievementsCondition":"100000","AchievementsReward":"5000","AchievementsIndx":3})"), profile));
  EXPECT_EQ(profile.AchievementsClass, "Drift");
  EXPECT_EQ(profile.AchievementsIndx, 3);
  const AchievementsSystem::AchievementsData saved({0, 3});
  AchievementsSystem::AchievementsData back;
  ASSERT_TRUE(reflect::FromJson(reflect::ToJson(saved), back));
  EXPECT_EQ(back.AchievementsIndx, (std::vector<int>{0, 3}));
}
