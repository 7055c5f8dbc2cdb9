#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/SaveFile.h"
#include "game/racing/icons/RaceIconProfile.h"
#include "game/racing/series/QuickRacesProfile_Database.h"
#include "game/racing/series/QuickRaces_Master.h"
#include "game/shell/saves/Paths_Master.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

// A ladder of three quick races paying 4000 money, 3 gold and 600 XP as authored, and the
// account's racing folder.
class QuickRaces : public GarageSceneFixture {
 protected:
  void Start(const std::string& fileName, const std::string& text) {
    folder = dataDir + "/Resources/Q1/RacingData/";
    if (!fileName.empty()) WriteText(folder + fileName, text);
    auto* paths = GameObject::Create("Paths")->AddComponent<Paths_Master>();
    paths->Races_Database_Path = folder;
    paths->isPathsReady = true;
    GameObject* root = GameObject::Create("QuickRaces");
    ladder = root->AddComponent<QuickRaces_Master>();
    for (int k = 0; k < 3; ++k) {
      GameObject* o = GameObject::Create("Race_0" + std::to_string(k));
      o->transform()->SetParent(root->transform());
      auto* icon = o->AddComponent<RaceIconProfile>();
      icon->RacingTypesProfile = std::make_shared<RacingTypesProfile>();
      icon->RacingTypesProfile->RaceReward_Money = 4000;
      icon->RacingTypesProfile->RaceReward_Golds = 3;
      icon->RacingTypesProfile->RaceReward_XP_Points = 600;
      icons.push_back(icon);
    }
    Run(1.0f);
  }
  bool PaysCompleted(int k) const {
    const RacingTypesProfile& r = *icons[static_cast<size_t>(k)]->RacingTypesProfile;
    return r.RaceReward_Money == 1000 && r.RaceReward_Golds == 0 && r.RaceReward_XP_Points == 200;
  }

  std::string folder;
  QuickRaces_Master* ladder = nullptr;
  std::vector<RaceIconProfile*> icons;
};

// What the ladder's file holds: completed races pay 1000 money and 200 XP, the first open one is
// next; a file named otherwise is not the ladder's, and a list of another length or with other
// values marks only its 1s on the ladder's races.
TEST_F(QuickRaces, TheFileMarksCompletedRaces) {
  struct Case {
    const char* name;
    std::string file, text;
    std::vector<int> status;
    int next;
  } cases[] = {
      {"the first completed", "QuickRaces.json", R"({"QuickRacesProfilesIndx":[1,0,0]})", {1, 0, 0}, 1},
      {"all completed", "QuickRaces.json", R"({"QuickRacesProfilesIndx":[1,1,1]})", {1, 1, 1}, -1},
      {"no file", "", "", {0, 0, 0}, -1},
      {"another name", "quickraces.json", R"({"QuickRacesProfilesIndx":[1,1,1]})", {0, 0, 0}, -1},
      {"a second extension", "QuickRaces.json.old", R"({"QuickRacesProfilesIndx":[1,1,1]})", {0, 0, 0}, -1},
      {"a longer list", "QuickRaces.json", R"({"QuickRacesProfilesIndx":[0,1,7,1,1]})", {0, 1, 0}, 0},
      {"a shorter list", "QuickRaces.json", R"({"QuickRacesProfilesIndx":[1]})", {1, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    icons.clear();
    Start(c.file, c.text);
    EXPECT_EQ(ladder->QuickRacesProfilesStatus, c.status);
    EXPECT_EQ(ladder->NextRaceIndx, c.next);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(PaysCompleted(k), c.status[static_cast<size_t>(k)] == 1) << k;
  }
}

// A quick race won is kept in the file and pays as completed; the next open race is next. An
// index outside the ladder books nothing.
TEST_F(QuickRaces, AWonRaceIsKept) {
  Start("QuickRaces.json", R"({"QuickRacesProfilesIndx":[1,0,0]})");
  ladder->Completed(1);
  ladder->Completed(7);
  ladder->Completed(-1);
  Run(0.1f);
  QuickRacesProfile_Database kept;
  ASSERT_EQ(SaveFile::Read(folder + "QuickRaces.json", kept), LoadResult::Loaded);
  EXPECT_EQ(kept.QuickRacesProfilesIndx, std::vector<int>({1, 1, 0}));
  EXPECT_TRUE(PaysCompleted(1));
  EXPECT_FALSE(PaysCompleted(2));
  EXPECT_EQ(ladder->NextRaceIndx, 2);
}

}  // namespace
