/*
 * Plays the map's scene as a whole: starts it directly or from the garage, lets the start sequence
 * finish, then drives, pauses, changes settings or reloads and reads the results from the live
 * managers and UI. Start() launches the scene and keeps the driven car, its controller and its
 * body for the rest of a test. Account files and stored settings have to be written before the
 * launch, since the start reads them. Waits are given in game seconds or as a condition with a
 * time limit, and several are chosen to outlast a known delay.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/cars/effects/CarEffects.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/sound/SoundController.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/settings/Settings_Database.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/hud/Gameplay_HUD_Master.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/respawn/GameplayPlayerRespawn_Master.h"
#include "game/world/start/DirectSceneStart.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/station/GameplayGasStation_Master.h"
#include "engine/core/Documents.h"
#include "game/world/tutorial/Tutorial_Database.h"
#include "game/cars/markers/WorldObstacle_Ref.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

// The map's managers on a small fixture of the map's scene: a long straight road over sand, a
// tutorial spot at its start, respawn points every 100 m, a gas station, a garage spot, cones
// and a border across the far end.
class MapScene : public GarageSceneFixture {
 protected:
  // Eight seconds outlast the start sequence, whose last step, the fade-out, comes about 6.75 s
  // in. The three pointers belong to the driver's car, so they are taken after the run and hold no
  // longer than that car does.
  void Start() {
    ASSERT_TRUE(DirectSceneStart::Launch("MapTestGround"));
    Run(8.0f);
    Gameplay_Master* driver = Gameplay_Master::instance.get();
    ASSERT_NE(driver, nullptr);
    ASSERT_TRUE(driver->Player);
    player = driver->Player.get();
    hub = player->GetComponent<CarController>();
    body = player->GetComponent<RigidBody>();
  }
  Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }
  // This overload hides the base fixture's Shown, which takes a path, so tests that look up by
  // path call GarageSceneFixture::Shown by its full name. An empty reference counts as not shown.
  bool Shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
  // The axes stay as set until the next call, so one Drive carries through the Run calls that
  // follow it. Steering and handbrake are cleared so that nothing from an earlier call is left in
  // them.
  void Drive(float throttle, float brake) {
    hub->AiInput = true;
    hub->_ThrottleAxis = throttle;
    hub->_BrakeAxis = brake;
    hub->_SteerAxis = 0.0f;
    hub->_HandbrakeAxis = 0.0f;
  }
  GameObject* player = nullptr;
  CarController* hub = nullptr;
  RigidBody* body = nullptr;
};

}  // namespace

TEST_F(MapScene, AStraightStartPutsTheStarterCarOnTheTutorialSpotAndShowsTheDrive) {
  Start();
  EXPECT_EQ(player->tag, "Player");
  EXPECT_EQ(player->GetComponent<Car_Profile>()->CarName, "Sandstorm");
  EXPECT_TRUE(player->GetComponent<Car_Profile>()->isCarActive);
  EXPECT_FALSE(body->isKinematic);
  EXPECT_NEAR(player->transform()->position().z, 0.0f, 1.0f) << "tutorials not completed: the tutorial spot";
  EXPECT_TRUE(Shown(Ui()->HUDContainer));
  EXPECT_TRUE(Shown(Ui()->Digital_CarHUDContainer));
  EXPECT_TRUE(Shown(Ui()->MinimapHUDContainer));
  EXPECT_FALSE(Shown(Ui()->PauseContainer));
  // The panels a drive shows stay clear of each other (the frame counter once sat over the wallet).
  std::vector<std::pair<std::string, UiRect>> panels;
  // Hidden panels and children without a RectTransform are passed over; the rest are compared by
  // their rectangles on the canvas.
  for (Transform* child : Ui()->HUDContainer->transform()->children())
    if (child->gameObject()->activeInHierarchy())
      if (auto* box = child->gameObject()->GetComponent<RectTransform>())
        panels.emplace_back(child->gameObject()->name, box->CanvasRect());
  // Without a minimum the overlap check would pass on an empty HUD.
  EXPECT_GE(panels.size(), 6u);
  // Starting j after i compares each pair once: six panels give 15 comparisons.
  for (size_t i = 0; i < panels.size(); ++i)
    for (size_t j = i + 1; j < panels.size(); ++j) {
      const UiRect &a = panels[i].second, &b = panels[j].second;
      // Two boxes are apart when one ends before the other begins on at least one axis. Touching
      // edges are allowed: a box from x 0 to 100 and one from 100 to 200 pass.
      const bool apart = a.max().x <= b.min.x || b.max().x <= a.min.x || a.max().y <= b.min.y || b.max().y <= a.min.y;
      EXPECT_TRUE(apart) << panels[i].first << " overlaps " << panels[j].first;
    }
  EXPECT_TRUE(Gameplay_Master::instance->inGameplay);
  // std::stoi throws on text that does not begin with a number, so this also checks that the label
  // holds a speed. A few km/h are allowed while the car settles.
  EXPECT_LE(std::stoi(Gameplay_HUD_Master::instance->Digital_SpeedText->text), 3) << "standing";
  EXPECT_EQ(Gameplay_HUD_Master::instance->Digital_GearText->text, "N");
  EXPECT_EQ(Gameplay_HUD_Master::instance->Digital_SpeedUnitText->text, "KPH");
  ASSERT_EQ(MinimapIndicators_Master::instance->staticMapIndicatorItems.size(), 2u);
  EXPECT_TRUE(MinimapIndicators_Master::instance->staticMapItems_ManagerActive);
  EXPECT_TRUE(GameObject::FindWithTag("MainCamera"));

  Drive(1.0f, 0.0f);
  // The run ends as soon as the car is past 95 m; the 15 s are a limit and not a fixed wait.
  ASSERT_TRUE(RunUntil([&] { return player->transform()->position().z > 95.0f; }, 15.0f)) << "the car drives up the road";
  EXPECT_GT(std::stoi(Gameplay_HUD_Master::instance->Digital_SpeedText->text), 60);
  EXPECT_NE(Gameplay_HUD_Master::instance->Digital_GearText->text, "N");
  int knocked = 0;
  for (const char* name : {"Cones/Cone0", "Cones/Cone1", "Cones/Cone2"}) {
    GameObject* cone = engine->FindByPath(name);
    ASSERT_NE(cone, nullptr) << name;
    // Which cones are hit depends on the car's exact path, so a cone still standing is no failure.
    // One marked as hit has to have a rigid body.
    if (cone->GetComponent<WorldObstacle_Ref>()->InteractWithObject_Indx == 1) {
      ++knocked;
      EXPECT_NE(cone->GetComponent<RigidBody>(), nullptr) << name;
    }
  }
  EXPECT_GE(knocked, 1) << "a cone in the car's way was knocked over";
}

// Escape pauses and resumes; the respawn button puts the car back on the road behind it.
TEST_F(MapScene, PauseAndRespawnFromTheHud) {
  Start();
  auto* controls = General_Controllers_Master::instance.get();
  controls->_isEscape = true;
  Run(0.1f);
  EXPECT_TRUE(GameplayPause_Master::instance->isPause);
  EXPECT_TRUE(Shown(Ui()->PauseContainer));
  EXPECT_FALSE(Shown(Ui()->HUDContainer));
  // Pausing slows the game to a twentieth and does not stop it: one real second still moves game
  // time on by 0.05 s.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f);
  EXPECT_TRUE(Engine::current()->FindByPath("DesertEnvironmentManagers/Canvas/PauseContainer/ResumeButton")
                  ->GetComponent<Button>()
                  ->Click());
  Run(0.1f);
  EXPECT_FALSE(GameplayPause_Master::instance->isPause);
  EXPECT_TRUE(Shown(Ui()->HUDContainer));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

  // The spot is 40 m off the road and 30 m past the respawn point at 300 m. The checks below
  // expect that point on the centre line, not the next one at 400 m.
  player->transform()->SetPosition(glm::vec3(40.0f, 0.5f, 330.0f));
  Run(0.5f);
  EXPECT_TRUE(Ui()->CarReset_Button->GetComponent<Button>()->Click());
  Run(3.0f);
  EXPECT_NEAR(player->transform()->position().x, 0.0f, 0.5f);
  EXPECT_NEAR(player->transform()->position().z, 300.0f, 2.0f);
  // A car left kinematic after the respawn could not drive on, so the release is checked along
  // with the place.
  EXPECT_FALSE(body->isKinematic);
}

TEST_F(MapScene, StoppingAtTheGasStationShowsItsPromptAndTheBorderSendsTheCarBack) {
  Start();
  player->transform()->SetPosition(glm::vec3(0.0f, 0.5f, 148.0f));
  // The full brake stays on for the rest of the test, so the car keeps still at the places it is
  // moved to.
  Drive(0.0f, 1.0f);
  Run(1.0f);
  EXPECT_TRUE(GameplayGasStation_Master::instance->isGasStationOnHold);
  EXPECT_TRUE(Shown(Ui()->GasStationInfoContainer));
  // Moving 100 m up the road takes the car out of the station, which has to take its prompt down
  // again.
  player->transform()->SetPosition(glm::vec3(0.0f, 0.5f, 250.0f));
  Run(0.5f);
  EXPECT_FALSE(Shown(Ui()->GasStationInfoContainer));

  player->transform()->SetPosition(glm::vec3(0.0f, 0.5f, 947.0f));
  Run(3.0f);
  // Respawn points lie every 100 m, so the last one behind 947 is at 900, and 905 leaves 5 m of
  // slack.
  EXPECT_LT(player->transform()->position().z, 905.0f) << "crossing the border respawns the car";
}

// The settings menu on the map: opened over the pause, its changes reach the map's HUD, the car's
// sounds and the renderer, are saved, and closing it goes back to the pause.
TEST_F(MapScene, TheSettingsMenuChangesTheMapsHudSoundsAndGraphics) {
  SeedGuest("Driver_5");
  Start();
  // The quality level is global and outlives this scene, so it is put back at the end for the
  // tests that follow.
  const int savedLevel = QualitySettings::GetQualityLevel();
  const std::string menu = "DesertEnvironmentManagers/Canvas/SettingsMenu";
  ASSERT_TRUE(Files::Exists(Root() + "Driver_5//Settings/Settings.json")) << "the first-run values";
  GameplayPause_Master::instance->GPPM_Pause();
  Run(0.1f);
  Settings_Master::instance->Settings_Go();
  Run(0.1f);
  EXPECT_TRUE(GarageSceneFixture::Shown(menu));
  EXPECT_TRUE(GarageSceneFixture::Shown(menu + "/AudioSettingsMenu")) << "the audio page comes first";
  EXPECT_FALSE(Shown(Ui()->PauseContainer));

  Find(menu + "/AudioSettingsMenu/Rows/CarVolume/Slider")->GetComponent<Slider>()->SetValue(0.3f);
  // Each tab is opened before the control on its page is clicked.
  Click(menu + "/Tabs/Gameplay");
  Click(menu + "/GameplaySettingsMenu/Content/Units/Next");
  Click(menu + "/Tabs/Graphics");
  Click(menu + "/QualitySettingsMenu/Content/Preset/LeftArrow");  // Medium to Low
  Run(0.2f);
  // Volume and speed unit take effect while the menu is still open, unlike the graphics level,
  // which is read after closing further down.
  EXPECT_FLOAT_EQ(player->GetComponentInChildren<SoundController>(true)->volume, 0.3f);
  EXPECT_EQ(Gameplay_HUD_Master::instance->Digital_SpeedUnitText->text, "MPH");
  EXPECT_EQ(Find(menu + "/GameplaySettingsMenu/Content/Units/Value")->GetComponent<Text>()->text, "mph")
      << "the page's value in words, not its key";
  // The file is read into a fresh object, so the values compared come from the disk and not from
  // the menu's memory.
  Settings_Database saved;
  ASSERT_EQ(SaveFile::Read(Root() + "Driver_5//Settings/Settings.json", saved), LoadResult::Loaded);
  EXPECT_EQ(saved.gameplaySettings_Database.MilageUnitsIndx, 1);
  EXPECT_FLOAT_EQ(saved.audioSettings_Database.CarVolume, 0.3f);
  EXPECT_EQ(saved.qualitySettings_Database.PresetLvl_Indx, 1);

  Click(menu + "/BackButton");
  Run(0.1f);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1) << "graphics apply on closing";
  EXPECT_TRUE(Shown(Ui()->PauseContainer)) << "closing goes back to the pause";
  EXPECT_TRUE(GameplayPause_Master::instance->isPause);
  QualitySettings::SetQualityLevel(savedLevel);
}

// The pause menu's Settings opens the settings menu; its Back, or Escape, goes back to the pause,
// from which Resume drives on with the settings menu gone.
TEST_F(MapScene, SettingsFromThePauseMenuAndBackToTheDrive) {
  Start();
  const std::string pause = "DesertEnvironmentManagers/Canvas/PauseContainer";
  const std::string menu = "DesertEnvironmentManagers/Canvas/SettingsMenu";
  auto* controls = General_Controllers_Master::instance.get();
  controls->_isEscape = true;
  Run(0.1f);
  ASSERT_TRUE(GarageSceneFixture::Shown(pause + "/SettingsButton")) << "free drive offers the settings";
  // Both ways out run in one session: the second round opens the settings from the pause that the
  // first one went back to, which also shows that the menu can be opened again.
  for (bool byEscape : {true, false}) {
    SCOPED_TRACE(byEscape ? "closed by Escape" : "closed by Back");
    Click(pause + "/SettingsButton");
    Run(0.1f);
    EXPECT_TRUE(GarageSceneFixture::Shown(menu));
    EXPECT_FALSE(Shown(Ui()->PauseContainer));
    EXPECT_TRUE(Settings_Master::instance->isSettingsStage);
    // The flag stands for a single press, so it is raised again for each use.
    if (byEscape) controls->_isEscape = true;
    else Click(menu + "/BackButton");
    Run(0.1f);
    EXPECT_FALSE(Settings_Master::instance->isSettingsStage);
    EXPECT_TRUE(Shown(Ui()->PauseContainer));
    EXPECT_TRUE(GameplayPause_Master::instance->isPause) << "still paused";
    // Closing the settings must leave the clock slowed; a scale of 1 here would let the car move
    // behind the pause menu.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.05f);
  }
  Click(pause + "/ResumeButton");
  // The wait is a little longer than the second after which the closed menu is put away.
  Run(1.2f);
  EXPECT_FALSE(GameplayPause_Master::instance->isPause);
  EXPECT_TRUE(Shown(Ui()->HUDContainer));
  EXPECT_FALSE(GarageSceneFixture::Shown(menu)) << "put away a second after closing";
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// A start with an account on the device drives the account's active car and builds its folders.
TEST_F(MapScene, TheActiveAccountsCarIsDriven) {
  SeedGuest("Driver_7");
  // The adjacent raw strings join into one JSON document. The active car's ID matches the ID of
  // the one profile in the list.
  WriteText(Root() + "Driver_7/PlayerCars/PlayerCarsData.json",
            R"({"playerCarsID_Database":{"Car_ID_Count":4},)"
            R"("playerActiveCar_Database":{"ActiveCarBrand":"Velmora","ActiveCarName":"Sandstorm","ActiveCarID":4},)"
            R"("playerCars_Profiles":[{"Player_CarBrand":"Velmora","Player_CarName":"Sandstorm","Player_CarID":4}]})");
  Start();
  EXPECT_EQ(PlayerDataProfile::instance->Player_ID, "Driver_7");
  EXPECT_TRUE(Paths_Master::instance->isPathsReady);
  // The starter car is a Sandstorm as well, so the name proves nothing; the ID 4 shows that the
  // car came from the account.
  EXPECT_EQ(player->GetComponent<Car_Profile>()->CarID, 4);
}

// The player's nitrous answers the keyboard on the map once the stored controls are applied: a
// full jar burns once the car is past 20 km/h, and the exhausts flame with it.
TEST_F(MapScene, NitrousFiresFromTheKeyboardAndFlamesTheExhausts) {
  SeedGuest("Driver_7");
  Settings_Database stored;
  stored.controlsSettings_Database.Controls_Ui_Interface_Indx = 3;  // pad or keyboard
  stored.controlsSettings_Database.GearboxType = 1;                 // automatic
  // The folder is made first so that the settings file has somewhere to be written.
  Files::CreateDirectories(Root() + "Driver_7/Settings");
  ASSERT_TRUE(SaveFile::Write(Root() + "Driver_7/Settings/Settings.json", stored));
  Start();
  auto* controls = General_Controllers_Master::instance.get();
  // The stored layout is not in force at once, so the key press waits until the controls report
  // the keyboard.
  ASSERT_TRUE(RunUntil([&] { return controls->isPC; }, 10.0f)) << "the stored layout is applied";
  EXPECT_FALSE(controls->isMobile);
  auto* nitrous = player->GetComponent<Car_Nitrous>();
  ASSERT_NE(nitrous, nullptr);
  Drive(1.0f, 0.0f);
  // 40 km/h is twice the speed the nitrous needs, which leaves room for the car to lose some
  // before the burst.
  ASSERT_TRUE(RunUntil([&] { return player->GetComponent<Car>()->Speed > 40.0f; }, 10.0f));
  // The key is held for 0.2 s and let go, so the burst is looked for after a tap and not during a
  // long press.
  ScriptedInput::Set("Vehicle/Nitrous", 1);
  Run(0.2f);
  ScriptedInput::Set("Vehicle/Nitrous", 0);
  EXPECT_TRUE(RunUntil([&] { return nitrous->NitrousActive; }, 2.0f)) << "the burst starts";
  // Clearing drops the scripted value altogether, so later tests do not find this key still set to
  // 0.
  ScriptedInput::Clear("Vehicle/Nitrous");
  auto* effects = player->GetComponentInChildren<CarEffects>(true);
  ASSERT_NE(effects, nullptr);
  // One playing exhaust is enough, and empty slots in the list are skipped. Polling for up to a
  // second catches flames that flicker.
  EXPECT_TRUE(RunUntil(
      [&] {
        return std::any_of(effects->exhaustBackfire.begin(), effects->exhaustBackfire.end(),
                           [](const Ref<ParticleSystem>& f) { return f && f->isPlaying(); });
      },
      1.0f))
      << "the exhausts flame";
}

// The home menu's hand-over: the garage's car rides under the persistent profile into the map,
// where it is the car driven; placed on its spot it belongs to the map and leaves with it.
TEST_F(MapScene, TheCarCarriedOverFromTheHomeSceneIsDriven) {
  GameObject* profileObj = Instantiate(Resources::Load("0-Managers/Persistent/PlayerDataProfile"));
  DontDestroyOnLoad(profileObj);
  GameObject* garageCar = Instantiate(Resources::Load("Cars/PlayerCars/Velmora/Sandstorm"));
  garageCar->transform()->SetParent(profileObj->transform(), false);
  engine->Step(1.0f / 60.0f);
  // The start reads this flag once, so it has to be up before the map is loaded.
  PlayerDataProfile::instance->Check_Get_Player_OnGameplay = true;
  // A Ref turns false when its object is destroyed, so it can still be asked about the car after
  // the scene change, where a raw pointer would dangle.
  Ref<GameObject> carried = garageCar;
  engine->LoadScene("MapTestGround", false);
  Run(8.0f);
  ASSERT_TRUE(carried);
  EXPECT_EQ(Gameplay_Master::instance->Player.get(), carried.get());
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u) << "no second car was spawned";
  // Off the persistent profile and no longer persistent itself, the car now belongs to the map
  // scene. The load of another scene below therefore destroys it.
  EXPECT_EQ(carried->transform()->parent(), nullptr);
  EXPECT_FALSE(carried->isPersistent());
  engine->LoadScene("TestGround", false);
  engine->Step(1.0f / 60.0f);
  EXPECT_FALSE(carried);
}

// A returning player opens the map from the home menu: the garage's car is the one on the map.
TEST_F(MapScene, AReturningPlayerOpensTheMapFromTheHomeMenu) {
  // The account, the finished intro and the car list are all on disk before the garage starts. The
  // finished intro is why is_OnIntroGameplay is expected to be false at the end.
  SeedGuest("Driver_9");
  WriteText(Root() + "Driver_9//Tutorial/GameTutorial.json", R"({"IntroRaceTutorialsIndx":1})");
  WriteText(Root() + "Driver_9/PlayerCars/PlayerCarsData.json",
            R"({"playerCarsID_Database":{"Car_ID_Count":2},)"
            R"("playerActiveCar_Database":{"ActiveCarBrand":"Velmora","ActiveCarName":"Sandstorm","ActiveCarID":2},)"
            R"("playerCars_Profiles":[{"Player_CarBrand":"Velmora","Player_CarName":"Sandstorm","Player_CarID":2}]})");
  StartGarage();
  Run(6.0f);
  const std::string openMap = "Canvas/VelmoraGameplay_SinglePlayer_Menu/OpenMapButton";
  Open(openMap);
  Click(openMap);
  // The scene name changes some time after the click, so the run polls for it, and the driver is
  // fetched after that because it belongs to the map.
  ASSERT_TRUE(RunUntil([&] { return engine->activeSceneName() == "DesertEnvironment"; }, 3.0f));
  Run(8.0f);
  Gameplay_Master* driver = Gameplay_Master::instance.get();
  ASSERT_NE(driver, nullptr);
  ASSERT_TRUE(driver->Player);
  EXPECT_EQ(driver->Player->GetComponent<Car_Profile>()->CarID, 2);
  // A count of one shows that the garage's car was taken over and that the map did not spawn
  // another beside it.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
  EXPECT_TRUE(driver->inGameplay);
  EXPECT_TRUE(Shown(Ui()->HUDContainer));
  EXPECT_FALSE(PlayerDataProfile::instance->is_OnIntroGameplay);
}
