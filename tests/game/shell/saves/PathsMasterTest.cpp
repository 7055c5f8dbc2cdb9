/*
 * Checks how an account id is turned into the set of save paths, using a Paths_Master that is
 * stepped for a short time after each change. Building takes two flags, setupPaths to ask and
 * setupPathsActivated to arm, and a finished build clears both, so every further hand-over has to
 * set the pair again. The paths are compared as exact text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/world/start/Gameplay_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {
class PathsMasterTest : public EngineFixture {
 protected:
  Paths_Master* MakePaths() {
    auto* p = GameObject::Create("Paths")->AddComponent<Paths_Master>();
    // Gives the component time to start and fill in the paths that do not depend on an id.
    Run(0.05f);
    return p;
  }
  void HandOver(Paths_Master* p, const std::string& id) {
    p->ActivePlayerProfile_ID = id;
    p->setupPathsActivated = true;
    p->setupPaths = true;
    Run(0.05f);
  }
};
}  // namespace

TEST_F(PathsMasterTest, BuildsTheAccountFoldersOnceTheIdIsHandedOver) {
  auto* p = MakePaths();
  std::string root = dataDir + "/Resources/";
  EXPECT_EQ(p->Main_Path, root);
  EXPECT_EQ(p->PlayerProfilesData_Local_Database_Path, root + "PlayerProfiles/");
  EXPECT_EQ(p->inGame_Cars_Database_Path, "Cars/PlayerCars/");
  EXPECT_EQ(p->ZIZ_Map_Scene, "DesertEnvironment");
  // A new object starts out armed, but without an id it is not ready.
  EXPECT_TRUE(p->setupPathsActivated);
  EXPECT_FALSE(p->isPathsReady);

  HandOver(p, "guest_42");
  EXPECT_TRUE(p->isPathsReady);
  EXPECT_FALSE(p->setupPaths);
  EXPECT_FALSE(p->setupPathsActivated);
  EXPECT_EQ(p->MainPlayerData_Path, root + "guest_42");
  EXPECT_EQ(p->PlayerData_Database_Path, root + "guest_42/PlayerData/");
  EXPECT_EQ(p->PlayerCarsCustomizations_Database_Path, root + "guest_42/PlayerCars/CarsCustomizations/");
  // The settings and tutorial paths carry a double slash after the id. The file system reads it as
  // one, but this comparison does not.
  EXPECT_EQ(p->Settings_Database_Path, root + "guest_42//Settings/");
  EXPECT_EQ(p->GameTutorial_Database_Path, root + "guest_42//Tutorial/");
  EXPECT_FALSE(std::filesystem::exists(root)) << "folders belong to their owners";
}

TEST_F(PathsMasterTest, EmptyIdBuildsNothingHoweverOftenAsked) {
  auto* p = MakePaths();
  for (int i = 0; i < 5; ++i) HandOver(p, "");
  EXPECT_FALSE(p->isPathsReady);
  EXPECT_TRUE(p->MainPlayerData_Path.empty());
  EXPECT_TRUE(p->PlayerData_Database_Path.empty());
}

TEST_F(PathsMasterTest, RebuildNeedsArming) {
  auto* p = MakePaths();
  HandOver(p, "first");
  std::string built = p->PlayerCars_Database_Path;

  p->ActivePlayerProfile_ID = "second";
  // Only the request is set. The first build cleared the arming flag, so the paths must stay as
  // they were.
  p->setupPaths = true;
  Run(0.1f);
  EXPECT_EQ(p->PlayerCars_Database_Path, built);

  HandOver(p, "second");
  EXPECT_EQ(p->PlayerCars_Database_Path, p->Main_Path + "second/PlayerCars/");
}

TEST_F(PathsMasterTest, MapTakesTheIdFromTheProfileAndMatchesHome) {
  auto* home = MakePaths();
  HandOver(home, "acct-7");
  std::string homeCars = home->PlayerCars_Database_Path;
  std::string homeSettings = home->Settings_Database_Path;
  Destroy(home->gameObject());
  Run(0.05f);

  // The profile and the gameplay object have to exist before MakePaths, because nothing calls
  // HandOver here and the id must come from the profile.
  GameObject::Create("Profile")->AddComponent<PlayerDataProfile>()->Player_ID = "acct-7";
  GameObject::Create("Gameplay")->AddComponent<Gameplay_Master>();
  auto* map = MakePaths();
  EXPECT_TRUE(map->isPathsReady);
  EXPECT_EQ(map->ActivePlayerProfile_ID, "acct-7");
  EXPECT_EQ(map->PlayerCars_Database_Path, homeCars);
  EXPECT_EQ(map->Settings_Database_Path, homeSettings);
}

TEST_F(PathsMasterTest, UnsafeIdsAreRefusedWithALogLine) {
  std::filesystem::create_directories(dataDir + "/Resources");
  std::filesystem::create_directories(dataDir + "/outside");
  // The name "escape" holds no slash or dots, so it can be refused only by finding out that the
  // link leads outside the save folder.
  std::filesystem::create_directory_symlink(dataDir + "/outside", dataDir + "/Resources/escape");
  for (const char* id : {"..", "../outside", "a/b", "/etc", "bad\\id", "escape"}) {
    auto* p = MakePaths();
    LogCapture log;
    HandOver(p, id);
    EXPECT_FALSE(p->isPathsReady) << id;
    EXPECT_TRUE(p->MainPlayerData_Path.empty()) << id;
    // A refused request is cleared as well, so it is not tried again on each frame.
    EXPECT_FALSE(p->setupPaths) << id;
    EXPECT_TRUE(log.Contains("cannot name a save folder")) << id;
    Destroy(p->gameObject());
    Run(0.05f);
  }
}
