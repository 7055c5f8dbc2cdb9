/*
 * Checks how stored tutorial progress decides which step is highlighted, and what becomes of
 * moves, bad values and unreadable files. The home and map indices point into one shared list of
 * steps, with -1 for no step. A test first writes the progress file, then adds the map's master if
 * it plays on the map, and runs frames; the tutorial reads the file during those frames, so
 * storing later would be too late. Results are read from the highlight objects, the tutorial's
 * indices and flags, and the file as saved again.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/world/markers/Markers.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "game/world/speedcams/Gameplay_SpeedTrap_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "support/MapWorldFixture.h"

using namespace velmora;

namespace {

// Valid indices are 0 to 9; the table's last row uses 9, and the range test's 42 lies outside.
constexpr int kSteps = 10;

// A scene's tutorial with a list of steps, each highlighting an object of its own, on an account
// whose folders are built; the map when a driver is made.
class TutorialFlow : public MapWorldFixture {
 protected:
  void SetUp() override {
    MapWorldFixture::SetUp();
    paths = GameObject::Create("Paths")->AddComponent<Paths_Master>();
    // The folder is only named here. The store helpers create it, so a test that stores nothing
    // starts without one.
    paths->GameTutorial_Database_Path = dataDir + "/Resources/Guest_1/Tutorial/";
    ui->ObjectivesMessageText = GameObject::Create("Objective")->AddComponent<Text>();
    ui->Pause_Button = Container(true);
    fade->FadeValue = 0.0f;
    for (int i = 0; i < kSteps; ++i) {
      Tutorial_DataProfile step;
      step.TutorialObjectToHighlight = GameObject::Create("Highlight " + std::to_string(i));
      // Starts hidden, so a highlight found active was turned on by the tutorial.
      step.TutorialObjectToHighlight->SetActive(false);
      step.isObjectiveNeeded = true;
      step.ObjectiveMessage = "objective " + std::to_string(i);
      tutorial->Tutorials.push_back(step);
    }
  }
  // Without this call the same fixture plays as the home scene.
  void OnMap() { GameObject::Create("Gameplay")->AddComponent<Gameplay_Master>(); }
  std::string File() const { return paths->GameTutorial_Database_Path + "GameTutorial.json"; }
  // Returns void because ASSERT_TRUE needs that; a failure here ends this helper, not the test
  // that called it.
  void Store(const Tutorial_Database& record) {
    Files::CreateDirectories(paths->GameTutorial_Database_Path);
    ASSERT_TRUE(SaveFile::Write(File(), record));
  }
  // Writes text as given, for content a normal save would not hold: broken JSON, a value out of
  // range, a second file.
  void StoreText(const std::string& name, const std::string& text) {
    Files::CreateDirectories(paths->GameTutorial_Database_Path);
    ASSERT_TRUE(Files::WriteAtomic(paths->GameTutorial_Database_Path + name, text));
  }
  // The steps whose highlight is showing.
  std::vector<int> ShownSteps() const {
    // In list order. A highlight stays on after its step hands over, so one run can give more than
    // one index, as {0, 1} in the table's last row.
    std::vector<int> shown;
    for (int i = 0; i < kSteps; ++i)
      if (tutorial->Tutorials[static_cast<size_t>(i)].TutorialObjectToHighlight->activeSelf()) shown.push_back(i);
    return shown;
  }
  // One entry in the minimap's list is enough to release the first race step.
  void RaceIconOnMinimap() {
    auto* minimap = GameObject::Create("Minimap")->AddComponent<MinimapIndicators_Master>();
    minimap->indicatorRectTransforms.emplace_back(GameObject::Create("RaceIcon")->AddComponent<RectTransform>());
  }
  Paths_Master* paths = nullptr;
};

struct FlowCase {
  const char* what;
  bool onMap;
  std::optional<Tutorial_Database> stored;  // none: a fresh save without a tutorial folder
  bool raceIcon;
  std::vector<int> shown;
  // Expected indices at the end of the run, which differ from the stored ones where a step moved
  // them.
  int homeAfter, mapAfter;
};

// Progress fields: intro, home, map, completed, first race, tyre hint, in progress.
const FlowCase kFlow[] = {
    {"fresh save on the map", true, std::nullopt, false, {}, -1, -1},
    {"fresh save at home", false, std::nullopt, false, {}, -1, -1},
    {"station lesson resumes", true, Tutorial_Database{1, 0, 1, 0, 1, 0, 1}, false, {1}, 0, 1},
    {"points lesson resumes", true, Tutorial_Database{1, 0, 8, 0, 1, 0, 1}, false, {8}, 0, 8},
    {"first race waits for a race icon", true, Tutorial_Database{1, 0, 0, 0, 0, 0, 1}, false, {}, 0, 0},
    {"first race once a race icon is up", true, Tutorial_Database{1, 0, 0, 0, 0, 0, 1}, true, {0}, 0, 0},
    {"completed chain shows nothing", true, Tutorial_Database{1, -1, -1, 1, 1, 0, 0}, true, {}, -1, -1},
    {"home lesson between map lessons", true, Tutorial_Database{1, 3, -1, 0, 1, 0, 1}, false, {}, 3, -1},
    {"home step at home", false, Tutorial_Database{1, 2, -1, 0, 1, 0, 1}, false, {2}, 2, -1},
    // Back from the points lesson: home step 0 shows and hands straight on to step 1.
    {"back home after the points lesson", false, Tutorial_Database{1, 0, 9, 0, 1, 0, 1}, false, {0, 1}, 1, -1},
};

TEST_F(TutorialFlow, StepShownFromAFreshOrAStoredFile) {
  for (const FlowCase& c : kFlow) {
    SCOPED_TRACE(c.what);
    // Gives each row a world of its own. The calls still pair up: the first TearDown closes the
    // SetUp made by the test framework, and the framework's TearDown closes the last SetUp.
    TearDown();
    SetUp();
    if (c.stored) Store(*c.stored);
    if (c.onMap) OnMap();
    if (c.raceIcon) RaceIconOnMinimap();
    // The home rows get two seconds more; the last of them has to show step 0 and hand on to step
    // 1 within that time.
    Run(c.onMap ? 4.5f : 6.5f);
    EXPECT_EQ(ShownSteps(), c.shown);
    EXPECT_EQ(tutorial->GarageTutorialsIndx, c.homeAfter);
    EXPECT_EQ(tutorial->GameplayTutorialsIndx, c.mapAfter);
    EXPECT_TRUE(Files::IsDirectory(paths->GameTutorial_Database_Path)) << "a missing folder is created";
    EXPECT_TRUE(Shown(ui->Pause_Button)) << "the pause is back once the progress is read";
    if (c.onMap && !c.shown.empty()) {
      // The message belongs to the highest step shown.
      EXPECT_EQ(ui->ObjectivesMessageText->text, "objective " + std::to_string(c.shown.back()));
      EXPECT_TRUE(Shown(ui->ObjectivesMessagesContainer));
    }
    Tutorial_Database saved;
    // The last row stores home 0 and map 9 and expects 1 and -1 in the file, so the tutorial wrote
    // its move back without being asked to.
    if (c.stored && SaveFile::Read(File(), saved) == LoadResult::Loaded) {
      EXPECT_EQ(saved.GarageTutorialsIndx, c.homeAfter) << "a move made by a step is saved";
      EXPECT_EQ(saved.GameplayTutorialsIndx, c.mapAfter);
    }
  }
}

TEST_F(TutorialFlow, ALessonStepSetsItsStateFlagAndIsShownOnce) {
  // Map index 1 is the station lesson, with the intro and the first race already done.
  Store(Tutorial_Database{1, 0, 1, 0, 1, 0, 1});
  OnMap();
  Run(4.5f);
  EXPECT_TRUE(tutorial->isGasStationTutorial);
  EXPECT_TRUE(tutorial->isTutorialsStage);
  EXPECT_FALSE(tutorial->TutorialsActive) << "a shown step is not shown again";
}

// The speed cameras are off while a lesson runs and on again once it has ended.
TEST_F(TutorialFlow, SpeedCamerasComeBackWhenTheLessonEnds) {
  auto* cameras = GameObject::Create("SpeedCameras")->AddComponent<Gameplay_SpeedTrap_Master>();
  Store(Tutorial_Database{1, 0, 1, 0, 1, 0, 1});
  OnMap();
  Run(4.5f);
  ASSERT_TRUE(tutorial->isGasStationTutorial);
  EXPECT_FALSE(cameras->enabled());
  // Clearing the flag is the whole signal; the frames run next pick it up.
  tutorial->isGasStationTutorial = false;  // the station lesson's end
  Run(0.1f);
  EXPECT_TRUE(cameras->enabled());
}

// Only the progress file counts, and a value it holds out of range keeps the scene's own.
TEST_F(TutorialFlow, OnlyTheProgressFileIsReadAndItsValuesAreRangeChecked) {
  // The other values are in range, so 42 must be refused on its own: the intro's 1 is still taken
  // while the map index stays at the scene's -1.
  StoreText("GameTutorial.json",
            R"({"IntroRaceTutorialsIndx": 1, "GarageTutorialsIndx": 0, "GameplayTutorialsIndx": 42,
                "TutorialsCompleteIndx": 0, "FirstRaceTutorialsIndx": 1, "TiresRenewTutorialsIndx": 0,
                "newTutorialActive": 1})");
  // Had this file been read, the map index would be 5 and the chain completed. Its name also sorts
  // last, so a reader going through the folder in name order would let it win.
  StoreText("Zz_Copy.json", R"({"GameplayTutorialsIndx": 5, "TutorialsCompleteIndx": 1})");
  OnMap();
  Run(4.5f);
  EXPECT_EQ(tutorial->IntroRaceTutorialsIndx, 1);
  EXPECT_EQ(tutorial->GameplayTutorialsIndx, -1);
  EXPECT_EQ(tutorial->isTutorialsCompleted_Indx, 0);
  EXPECT_TRUE(log->Contains("GameplayTutorialsIndx 42"));
  EXPECT_EQ(ShownSteps(), std::vector<int>{});
}

TEST_F(TutorialFlow, AnUnreadableFileIsSetAsideAndTheSceneValuesStand) {
  // Cut off after a complete first value. The intro index must still end at 0, so nothing is taken
  // from a file that fails to parse.
  StoreText("GameTutorial.json", "{\"IntroRaceTutorialsIndx\": 1, ");
  OnMap();
  Run(4.5f);
  EXPECT_FALSE(Files::Exists(File()));
  EXPECT_TRUE(Files::Exists(File() + ".corrupt")) << "the unreadable file is kept";
  EXPECT_TRUE(log->Contains("tutorial progress unreadable"));
  EXPECT_EQ(tutorial->IntroRaceTutorialsIndx, 0);
  // A request flag, acted on in a later frame. The save goes to the original name, which is free
  // because the broken file was moved aside.
  tutorial->Tutorial_SaveNow = true;
  Run(0.1f);
  Tutorial_Database saved;
  EXPECT_EQ(SaveFile::Read(File(), saved), LoadResult::Loaded);
  EXPECT_TRUE(Files::Exists(File() + ".corrupt")) << "a new save leaves the kept copy alone";
}

// The car starts on the tutorial spot until the stored chain is completed, then anywhere.
TEST_F(TutorialFlow, TheCarStartsWhereTheStoredProgressSays) {
  for (bool completed : {false, true}) {
    SCOPED_TRACE(completed ? "completed" : "in progress");
    TearDown();
    SetUp();
    // The two passes differ in the completed value alone, so that decides the start.
    Store(Tutorial_Database{1, -1, -1, completed ? 1 : 0, 1, 0, 0});
    // All five spots carry the same marker; the name tells this one apart.
    GameObject* spot = GameObject::Create(Gameplay_Master::kTutorialStartPosition);
    spot->transform()->SetPosition(glm::vec3(30.0f, 0.5f, 0.0f));
    spot->AddComponent<StartPosition_Ref>();
    // The four share one place, so whichever is drawn gives the same x of -50, 80 m from the
    // tutorial spot.
    for (int i = 0; i < 4; ++i) {
      GameObject* other = GameObject::Create("StartPosition");
      other->transform()->SetPosition(glm::vec3(-50.0f, 0.5f, 0.0f));
      other->AddComponent<StartPosition_Ref>();
    }
    SpawnPlayerCar();
    car->gameObject()->tag = "Player";
    Random::InitState(2);  // its draw falls on one of the other spots
    OnMap();
    Run(3.0f);
    const float x = car->transform()->position().x;
    EXPECT_EQ(tutorial->isTutorialsCompleted_Indx, completed ? 1 : 0);
    EXPECT_NEAR(x, completed ? -50.0f : 30.0f, 1.0f);
  }
}

}  // namespace
