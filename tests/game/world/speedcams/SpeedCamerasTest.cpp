#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/world/hud/Gameplay_HUD_Master.h"
#include "game/world/speedcams/Gameplay_SpeedTrap_Master.h"
#include "game/world/speedcams/SpeedTrapCamera_Ref.h"
#include "game/world/speedcams/SpeedTrap_Icon_Ref.h"
#include "game/world/speedcams/SpeedtrapCamera_Database.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

using Levels = std::vector<SpeedTrap_CameraLevelsProfile>;
const Levels kLevels = {{100, 200, 1}, {140, 280, 1}, {180, 360, 1}};

// The panel, the HUD's speed read-out and unit, and speed cameras with three stars each, on an
// account whose folders are built.
class SpeedCameras : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto* themes = GameObject::Create("Themes")->AddComponent<GameThemes_Master>();
    themes->ThemeColor = Color(1, 0.5f, 0, 1);
    themes->ColorsPaltte = {Color::white(), Color(0.2f, 0.2f, 0.2f, 1)};
    paths = GameObject::Create("Paths")->AddComponent<Paths_Master>();
    volume = GameObject::Create("Volume")->AddComponent<PostProcessVolume>();
    volume->postExposure = 0.5f;
    hud = GameObject::Create("HUD")->AddComponent<Gameplay_HUD_Master>();
    hud->Digital_SpeedUnitText = GameObject::Create("Unit")->AddComponent<Text>();
    hud->Digital_SpeedUnitText->text = "KPH";
    master = GameObject::Create("SpeedTraps")->AddComponent<Gameplay_SpeedTrap_Master>();
    master->SpeedTrap_CameraContainer = GameObject::Create("Panel");
    master->SpeedTrap_CameraContainer->SetActive(false);
    master->SpeedTrap_CurrentRecordContainer = GameObject::Create("Current");
    master->SpeedTrap_BestRecordContainer = GameObject::Create("Best");
    master->SpeedTrap_NewRecordContainer = GameObject::Create("New");
    master->SpeedTrap_CurrentRecordText = GameObject::Create("CurrentText")->AddComponent<Text>();
    master->SpeedTrap_BestRecordText = GameObject::Create("BestText")->AddComponent<Text>();
    master->SpeedTrap_NewRecordText = GameObject::Create("NewText")->AddComponent<Text>();
    for (int i = 0; i < 3; ++i) master->SpeedTrap_CameraLevels.emplace_back(GameObject::Create("Level")->AddComponent<Image>());
    engine->Step(1 / 60.0f);
    paths->Speedtraps_Database_Path = dataDir + "/Resources/Guest_1/SpeedTraps/";
  }
  SpeedTrapCamera_Ref* Camera(const std::string& id) {
    GameObject* zone = GameObject::Create(id);
    GameObject* icon = GameObject::Create("Icon");
    icon->transform()->SetParent(zone->transform(), false);
    auto* stars = icon->AddComponent<SpeedTrap_Icon_Ref>();
    for (int i = 0; i < 3; ++i) stars->Stars.emplace_back(GameObject::Create("Star")->AddComponent<MeshRenderer>());
    auto* camera = zone->AddComponent<SpeedTrapCamera_Ref>();
    camera->SpeedtrapID = id;
    camera->SpeedTraps = kLevels;
    camera->SpeedTrapIcon = icon;
    return camera;
  }
  std::string RecordFile(const std::string& id) { return paths->Speedtraps_Database_Path + id + "_SpeedTraps.json"; }
  int StoredRecord(const std::string& id) {
    SpeedtrapCamera_Database record;
    return SaveFile::Read(RecordFile(id), record) == LoadResult::Loaded ? record.RecordedSpeed : -1;
  }
  // The car enters the camera's zone at a speed in km/h.
  void Enter(SpeedTrapCamera_Ref* camera, float kmh) {
    hud->Speed = kmh / hud->SpeedMileFactor;
    master->speedTrapCamera_Ref = camera;
    master->triggerSpeedTrapCamera = true;
    engine->Step(1 / 60.0f);
  }
  int LitStars(SpeedTrapCamera_Ref* camera) {
    int lit = 0;
    for (auto& star : camera->SpeedTrapIcon->GetComponentInChildren<SpeedTrap_Icon_Ref>()->Stars) lit += star->enabled();
    return lit;
  }
  bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }

  Paths_Master* paths = nullptr;
  PostProcessVolume* volume = nullptr;
  Gameplay_HUD_Master* hud = nullptr;
  Gameplay_SpeedTrap_Master* master = nullptr;
};

}  // namespace

// A pass beats the levels below its speed; a stored record holds the levels it reaches.
TEST(SpeedCameraLevels, BeatenAndHeldLevels) {
  struct Case {
    int speed, beaten, held;
  } cases[] = {{0, 0, 0}, {100, 0, 1}, {101, 1, 1}, {140, 1, 2}, {179, 2, 2}, {180, 2, 3}, {400, 3, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(SpeedTrap_CameraLevelsProfile::BeatenBy(kLevels, c.speed), c.beaten) << c.speed;
    EXPECT_EQ(SpeedTrap_CameraLevelsProfile::HeldBy(kLevels, c.speed), c.held) << c.speed;
  }
  EXPECT_EQ(SpeedTrap_CameraLevelsProfile::BeatenBy({}, 300), 0);
}

// A first run creates the camera folder and reads nothing; a stored record is read back with its
// stars, a record beyond reason is brought within bounds.
TEST_F(SpeedCameras, RecordsAreReadFromTheirOwnFiles) {
  SpeedTrapCamera_Ref* first = Camera("Straight_West");
  Run(0.5f);
  EXPECT_TRUE(Files::IsDirectory(paths->Speedtraps_Database_Path));
  EXPECT_EQ(first->RecordedSpeed, 0);

  ASSERT_TRUE(SaveFile::Write(RecordFile("Ring"), SpeedtrapCamera_Database("Ring", 140)));
  ASSERT_TRUE(SaveFile::Write(RecordFile("Wild"), SpeedtrapCamera_Database("Wild", 4000)));
  ASSERT_TRUE(Files::WriteAtomic(paths->Speedtraps_Database_Path + "Ring_SpeedTraps.old", R"({"RecordedSpeed":300})"));
  SpeedTrapCamera_Ref* ring = Camera("Ring");
  SpeedTrapCamera_Ref* wild = Camera("Wild");
  Run(0.5f);
  EXPECT_EQ(ring->RecordedSpeed, 140);
  EXPECT_EQ(ring->SpeedLevel, 2) << "a record equal to a level's speed holds it";
  EXPECT_EQ(LitStars(ring), 2);
  EXPECT_EQ(wild->RecordedSpeed, SpeedTrapCamera_Ref::kMaxRecordKmh);
}

// The record is the speed at the camera: braking right after it keeps the speed of the pass.
TEST_F(SpeedCameras, ARecordIsTheSpeedAtTheCamera) {
  SpeedTrapCamera_Ref* camera = Camera("Straight_West");
  Run(0.5f);
  Enter(camera, 150.0f);
  EXPECT_GT(volume->postExposure, 2.9f) << "the flash";
  hud->Speed = 40.0f;
  Run(0.6f);
  EXPECT_EQ(camera->RecordedSpeed, 150);
  EXPECT_EQ(StoredRecord("Straight_West"), 150);
  EXPECT_TRUE(master->isSpeedTrapCamera_Stage);
  EXPECT_TRUE(Shown(master->SpeedTrap_NewRecordContainer));
  EXPECT_EQ(master->SpeedTrap_CameraLevels[1]->color, GameThemes_Master::instance->ThemeColor);
  EXPECT_NE(master->SpeedTrap_CameraLevels[2]->color, GameThemes_Master::instance->ThemeColor);
  Run(1.0f);
  EXPECT_EQ(master->SpeedTrap_NewRecordText->text, "150 KPH");
  EXPECT_EQ(LitStars(camera), 2);
  Run(1.5f);
  EXPECT_FALSE(Shown(master->SpeedTrap_CameraContainer));
  EXPECT_FALSE(master->isSpeedTrapCamera_Stage);
  EXPECT_FLOAT_EQ(volume->postExposure, 0.5f) << "the player's exposure is back";

  // The same speed again is no record: the speed, then the best.
  Enter(camera, 150.0f);
  Run(0.6f);
  EXPECT_TRUE(Shown(master->SpeedTrap_CurrentRecordContainer));
  EXPECT_EQ(master->SpeedTrap_CurrentRecordText->text, "150 KPH");
  Run(1.0f);
  EXPECT_TRUE(Shown(master->SpeedTrap_BestRecordContainer));
  EXPECT_EQ(master->SpeedTrap_BestRecordText->text, "150 KPH");
}

// Too slow, or no level beaten: nothing is recorded.
TEST_F(SpeedCameras, SlowPassesRecordNothing) {
  SpeedTrapCamera_Ref* camera = Camera("Straight_West");
  Run(0.5f);
  Enter(camera, 49.9f);
  EXPECT_FLOAT_EQ(volume->postExposure, 0.5f) << "49.9 is 49: no flash";
  Enter(camera, 90.0f);
  EXPECT_GT(volume->postExposure, 2.9f) << "50 and more flash";
  Run(1.0f);
  EXPECT_EQ(camera->RecordedSpeed, 0);
  EXPECT_FALSE(Files::Exists(RecordFile("Straight_West")));
  EXPECT_FALSE(Shown(master->SpeedTrap_CameraContainer));
}

// A second camera entered while the first one's pass runs takes nothing of that pass.
TEST_F(SpeedCameras, TwoCamerasInARow) {
  SpeedTrapCamera_Ref* first = Camera("Straight_West");
  SpeedTrapCamera_Ref* second = Camera("Straight_East");
  Run(0.5f);
  Enter(first, 170.0f);
  Run(0.2f);
  Enter(second, 30.0f);
  Run(0.5f);
  EXPECT_EQ(first->RecordedSpeed, 170);
  EXPECT_EQ(second->RecordedSpeed, 0);
  EXPECT_FALSE(Files::Exists(RecordFile("Straight_East")));

  Enter(second, 120.0f);
  Run(2.0f);
  EXPECT_EQ(first->RecordedSpeed, 170);
  EXPECT_EQ(StoredRecord("Straight_West"), 170);
  EXPECT_EQ(StoredRecord("Straight_East"), 120);
  EXPECT_EQ(LitStars(first), 2);
  EXPECT_EQ(LitStars(second), 1);
}

// Records are kept in km/h whatever the HUD shows, and shown in the HUD's unit.
TEST_F(SpeedCameras, AKmhRecordIsShownInMph) {
  SpeedTrapCamera_Ref* camera = Camera("Straight_West");
  Run(0.5f);
  hud->SpeedMileFactor = Gameplay_HUD_Master::kMileFactor;
  hud->Digital_SpeedUnitText->text = "MPH";
  Enter(camera, 160.0f);
  Run(1.6f);
  EXPECT_EQ(StoredRecord("Straight_West"), 160);
  EXPECT_EQ(master->SpeedTrap_NewRecordText->text, "99 MPH");
}

// The least speed of a pass is 50 in the unit the HUD shows: 50 mph when it shows miles.
TEST_F(SpeedCameras, InMilesAPassNeedsFiftyMph) {
  SpeedTrapCamera_Ref* camera = Camera("Straight_West");
  Run(0.5f);
  hud->SpeedMileFactor = Gameplay_HUD_Master::kMileFactor;
  Enter(camera, 49.9f * Gameplay_HUD_Master::kMileFactor);
  EXPECT_FLOAT_EQ(volume->postExposure, 0.5f) << "49 mph: no flash";
  Enter(camera, 50.5f * Gameplay_HUD_Master::kMileFactor);
  EXPECT_GT(volume->postExposure, 2.9f) << "50 mph flashes";
}

// Cameras entered while the master is switched off (the tutorial's steps) give no pass later.
TEST_F(SpeedCameras, AStaleTriggerDoesNotFireOnReEnable) {
  SpeedTrapCamera_Ref* camera = Camera("Straight_West");
  Run(0.5f);
  master->SetEnabled(false);
  hud->Speed = 150.0f;
  master->speedTrapCamera_Ref = camera;
  master->triggerSpeedTrapCamera = true;
  Run(0.5f);
  master->SetEnabled(true);
  Run(1.0f);
  EXPECT_EQ(camera->RecordedSpeed, 0);
  EXPECT_FLOAT_EQ(volume->postExposure, 0.5f);
}
