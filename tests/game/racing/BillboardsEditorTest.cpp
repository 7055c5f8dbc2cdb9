/*
 * Checks which race billboards stand in the world, what objective text is shown and which races
 * the minimap follows as a boss's races are won. Build writes a save file with the given statuses
 * and assembles one boss of ten races around it; the series then reads the file while Run advances
 * time, and BillboardsEditor and MinimapIndicators_Master settle on the result. Standing and
 * Tracked turn that result into short strings that a table can hold. Build has to come before Run,
 * and only once per world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/racing/icons/RaceIconProfile.h"
#include "game/racing/series/BillboardsEditor.h"
#include "game/racing/series/ChallengeSeries_Racing.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/world/minimap/Billboard_MinimapIcon_RectTransform.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

// One boss of ten races: stages A (0-2), B (3-5) and C (6-8), and the king race (9).
class BillboardsEditorTest : public EngineFixture {
 protected:
  // Status is a JSON array pasted into the file as it stands, so it needs ten entries to match the
  // ten races. The in-memory statuses start at zero; whatever progress a test sees has come from
  // the file.
  void Build(const std::string& status, int defeated) {
    auto* paths = GameObject::Create("Paths")->AddComponent<Paths_Master>();
    paths->Main_Path = dataDir + "/";
    paths->Races_Database_Path = dataDir + "/RacingData/";
    paths->Racing_EndPoint = "RacingData";
    std::filesystem::create_directories(paths->Races_Database_Path);
    std::ofstream(paths->Races_Database_Path + "ZIZ_RacingData.json")
        << R"({"challengeSeries_Racing_Profiles":[{"Boss_Races_Status":)" << status
        << R"(,"isBoss_Defeated":)" << defeated << "}]}";
    minimap = GameObject::Create("Minimap")->AddComponent<MinimapIndicators_Master>();
    auto* series = GameObject::Create("Series")->AddComponent<ChallengeSeries_Racing>();
    series->ChallengeSeriesName = "ZIZ";
    container = GameObject::Create("Dune_Crew");
    container->SetActive(false);
    ChallengeSeries_BossProfile boss;
    boss.RaceContainerPath = "Dune_Crew";
    boss.Boss_Races_EndIndx = 9;
    boss.Boss_Races_Status.assign(10, 0);
    boss.WorldRaces_Container = container;
    GameObject* king = GameObject::Create("BossRace_Container");
    king->transform()->SetParent(container->transform());
    boss.BossRace_Container = king;
    billboards = container->AddComponent<BillboardsEditor>();
    for (int k = 0; k < 10; ++k) {
      auto definition = std::make_shared<RacingTypesProfile>();
      // The types repeat after eight, so races 1 and 9 share type 1. The last test builds on this:
      // race 1 is captioned "Drag Race" while race 9, with the same type, is "Grand Race" because
      // isKingRace decides first.
      definition->racingTypes = static_cast<RacingTypesProfile::RacingTypes>(k % 8);
      boss.Boss_RacingTypesProfiles.push_back(definition);
      GameObject* o = GameObject::Create("Race_" + std::to_string(k));
      o->transform()->SetParent((k == 9 ? king : container)->transform());
      auto* icon = o->AddComponent<RaceIconProfile>();
      icon->isKingRace = k == 9;
      // The icon gets its own copy of the definition, separate from the record the boss holds.
      icon->RacingTypesProfile = std::make_shared<RacingTypesProfile>(*definition);
      GameObject* edge = GameObject::Create("MinimapUiIcon");
      edge->transform()->SetParent(o->transform());
      edge->AddComponent<RectTransform>();
      edge->AddComponent<Billboard_MinimapIcon_RectTransform>();
      icons.push_back(o);
      auto& stage = k < 3 ? billboards->Races_Stage_A : k < 6 ? billboards->Races_Stage_B : billboards->Races_Stage_C;
      if (k < 9) stage.push_back(o);
      else billboards->Races_Stage_King = o;
    }
    // The king race comes last in hierarchy order, as icon k goes with definition k.
    king->transform()->SetAsLastSibling();
    series->ChallengeSeries_BossProfiles.push_back(std::move(boss));
  }
  // Uses activeInHierarchy, so an icon under a closed container counts as absent even if it is
  // itself active. Icons 0 to 2 standing alone read "###.......".
  std::string Standing() const {
    std::string s;
    for (GameObject* o : icons) s += o->activeInHierarchy() ? '#' : '.';
    return s;
  }
  // substr(5) cuts "Race_" from the name, so races 3, 4 and 5 give "345". The names must therefore
  // keep at least those five characters; a reference whose object is gone gives "?".
  std::string Tracked() const {
    std::string s;
    for (const Ref<GameObject>& o : minimap->MapIndicatorItems) s += o ? o->name.substr(5) : "?";
    return s;
  }

  MinimapIndicators_Master* minimap = nullptr;
  GameObject* container = nullptr;
  BillboardsEditor* billboards = nullptr;
  std::vector<GameObject*> icons;
};

TEST_F(BillboardsEditorTest, EachStageOpensOnceTheOneBeforeIsWon) {
  // Two wins in stage A read "2 / 3" and keep B closed; the third win opens B. The races of A stay
  // standing then, so six icons stand but only 3, 4 and 5 are tracked, and the count restarts at
  // "0 / 3". With nine wins the normal races disappear, the king race stands alone and the fill
  // text is empty.
  struct Case {
    const char* status;
    int defeated;
    const char* standing;  // icons 0..9 that stand in the world
    const char* objective;
    const char* fill;
    const char* tracked;  // the icons the minimap's race indicators follow
  } cases[] = {
      {"[0,0,0,0,0,0,0,0,0,0]", 0, "###.......", "Objective_RaceStage_A", "0 / 3", "012"},
      {"[1,0,1,0,0,0,0,0,0,0]", 0, "###.......", "Objective_RaceStage_A", "2 / 3", "012"},
      {"[1,1,1,0,0,0,0,0,0,0]", 0, "######....", "Objective_RaceStage_B", "0 / 3", "345"},
      {"[1,1,1,0,1,0,0,0,0,0]", 0, "######....", "Objective_RaceStage_B", "1 / 3", "345"},
      {"[1,1,1,1,1,1,0,0,0,0]", 0, "#########.", "Objective_RaceStage_C", "0 / 3", "678"},
      {"[1,1,1,1,1,1,1,1,1,0]", 0, ".........#", "Objective_RaceStage_King", "", "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    TearDown();
    SetUp();
    // The pointers belong to the world that was just torn down, and Build only appends, so old
    // entries would be mixed with the new ten. The other members are simply overwritten by Build.
    icons.clear();
    Build(c.status, c.defeated);
    Run(8.0f);
    EXPECT_TRUE(container->activeSelf());
    EXPECT_EQ(Standing(), c.standing);
    EXPECT_EQ(billboards->ObjectiveMessage, c.objective);
    EXPECT_EQ(billboards->ObjectiveFill, c.fill);
    EXPECT_EQ(Tracked(), c.tracked);
    // Each followed race needs exactly one indicator rectangle, or the two lists would no longer
    // pair up.
    EXPECT_EQ(minimap->indicatorRectTransforms.size(), minimap->MapIndicatorItems.size());
  }
}

TEST_F(BillboardsEditorTest, ADefeatedBossLeavesTheWorldAndWonRacesShowTheirMark) {
  Build("[1,1,1,1,1,1,1,1,1,1]", 1);
  Run(8.0f);
  EXPECT_FALSE(container->activeSelf());
  EXPECT_FALSE(minimap->MapItems_ManagerActive);

  auto* icon = icons[1]->GetComponent<RaceIconProfile>();
  EXPECT_EQ(BillboardsEditor::Caption(*icon), "Drag Race");
  EXPECT_EQ(BillboardsEditor::SpriteName(*icon), "Drag_Completed");
  // The king race is won as well, yet its sprite stays "King" without the "_Completed" ending that
  // race 1 gets.
  auto* king = icons[9]->GetComponent<RaceIconProfile>();
  EXPECT_EQ(BillboardsEditor::Caption(*king), "Grand Race");
  EXPECT_EQ(BillboardsEditor::SpriteName(*king), "King");
}

}  // namespace
