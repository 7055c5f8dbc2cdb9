/*
 * Exercises the settings pages through the same methods their buttons and sliders call. A change
 * travels from the page's active value into the hub's database and raises the hub's fetch and save
 * flags; a load travels the other way, from file to hub to page. Tests attach just the widgets
 * they need after Build and then run frames so the pages pick them up. The remaining cases cover
 * values read from a file, tilt steering and calls made with no map or car present.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/reflect/Codecs.h"
#include "engine/ui/Image.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "support/SettingsPagesFixture.h"

using namespace velmora;

using SettingsPages = SettingsPagesFixture;

// Next gives index + 1, or 0 after the last; Previous index - 1, or the last before 0, on each
// page's own list.
TEST_F(SettingsPages, CyclingWrapsAtBothEndsOfEachList) {
  Build();
  RunTo(0.1f);
  struct Case {
    const char* what;
    int start;
    bool next;
    int expected;
  } sensitivity[] = {{"3 next", 3, true, 4}, {"4 next", 4, true, 0}, {"0 previous", 0, false, 4},
                     {"2 previous", 2, false, 1}};
  for (const Case& c : sensitivity) {
    // The page's current index is set directly, so each case starts where it says, whatever the
    // previous one left.
    gameplay->followingCameraSensitivityLvL = c.start;
    if (c.next) gameplay->GameplaySettings_FollowingCameraSensitivity_Next();
    else gameplay->GameplaySettings_FollowingCameraSensitivity_Previous();
    EXPECT_EQ(hub->gameplaySettings_Database.FollowingCameraSensitivityIndx, c.expected) << c.what;
    EXPECT_TRUE(hub->Fetch_GameplaySettings);
  }
  gameplay->unitIndx = 1;
  gameplay->GameplaySetting_Units_Next();
  EXPECT_EQ(hub->gameplaySettings_Database.MilageUnitsIndx, 0);
  gameplay->GameplaySetting_Units_Previous();
  EXPECT_EQ(hub->gameplaySettings_Database.MilageUnitsIndx, 1);
  // The gearbox starts at its first-run type 0 and has two entries, so Next goes 0, 1, 0, and
  // Previous from 0 wraps to 1.
  controls->ControlsSettings_Gearbox_Next();
  EXPECT_EQ(hub->controlsSettings_Database.GearboxType, 1);
  controls->ControlsSettings_Gearbox_Next();
  EXPECT_EQ(hub->controlsSettings_Database.GearboxType, 0);
  controls->ControlsSettings_Gearbox_Previous();
  EXPECT_EQ(hub->controlsSettings_Database.GearboxType, 1);
  EXPECT_TRUE(hub->Fetch_ControlsSettings);
}

TEST_F(SettingsPages, TheAntiLockAndTractionSwitchesToggleTheStoredValue) {
  Build();
  RunTo(0.1f);
  // The starting state is read, not assumed; 1 - before is the other of the two values.
  const int before = gameplay->ActiveABSIndx;
  gameplay->GameplaySettings_ABS();
  EXPECT_EQ(hub->gameplaySettings_Database.ABSIndx, 1 - before);
  gameplay->GameplaySettings_ABS();
  EXPECT_EQ(hub->gameplaySettings_Database.ABSIndx, before);
  // Toggling 5 must give 0, and toggling again gives 1, not 5: the stored value comes back as a
  // plain 0 or 1.
  gameplay->ActiveTCSIndx = 5;  // anything but 0 counts as on
  gameplay->GameplaySettings_TCS();
  EXPECT_EQ(hub->gameplaySettings_Database.TCSIndx, 0);
  gameplay->GameplaySettings_TCS();
  EXPECT_EQ(hub->gameplaySettings_Database.TCSIndx, 1);
  EXPECT_TRUE(hub->SaveNewDataNow);
}

// The page's lamps follow its switches with no map dashboard to paint them (at home).
TEST_F(SettingsPages, TheAntiLockAndTractionLampsFollowTheSwitchesAtHome) {
  auto* themes = GameObject::Create("Themes")->AddComponent<GameThemes_Master>();
  themes->WhiteColor = Color::white();
  themes->HUD_OffColor = Color(0.3f, 0.3f, 0.3f);
  Build();
  gameplay->ABSIndicator = GameObject::Create("ABSLamp")->AddComponent<Image>();
  gameplay->TCSIndicator = GameObject::Create("TCSLamp")->AddComponent<Image>();
  RunTo(0.1f);
  // Starting from off makes the first toggle an on, so the lamp has to turn white before it turns
  // to the off color.
  gameplay->ActiveABSIndx = 0;
  gameplay->GameplaySettings_ABS();
  EXPECT_EQ(gameplay->ABSIndicator->color, Color::white());
  gameplay->GameplaySettings_ABS();
  EXPECT_EQ(gameplay->ABSIndicator->color, themes->HUD_OffColor);
  gameplay->ActiveTCSIndx = 0;
  gameplay->GameplaySettings_TCS();
  EXPECT_EQ(gameplay->TCSIndicator->color, Color::white());
}

// Tilt steers only on the map with the tilt layout on; without a sensor the last reading keeps
// steering; the reading times five is held inside the input layer's range.
TEST_F(SettingsPages, TiltSteersOnlyOnTheMapAndStaysInsideTheSteeringRange) {
  Build();
  auto* input = GameObject::Create("Input")->AddComponent<General_Controllers_Master>();
  RunTo(0.1f);
  controls->tiltingValue = 0.1f;
  controls->isTiltControlsActive = true;
  RunTo(0.2f);
  EXPECT_EQ(input->_SteeringDirections.x, 0.0f) << "at home";

  // The presence of a Gameplay_Master is what makes this scene count as the map. Only the layout
  // flag now keeps the tilt from steering.
  GameObject::Create("Map")->AddComponent<Gameplay_Master>();
  controls->isTiltControlsActive = false;
  RunTo(0.3f);
  EXPECT_EQ(input->_SteeringDirections.x, 0.0f) << "another layout";
  // Steering is the reading times minus five, limited to -1 and 1: 0.1 gives -0.5, 0.3 would give
  // -1.5 and is held at -1, and -0.9 would give 4.5 and is held at 1.
  struct Case {
    float reading, steering;
  } cases[] = {{0.1f, -0.5f}, {-0.1f, 0.5f}, {0.0f, 0.0f}, {0.3f, -1.0f}, {-0.9f, 1.0f}};
  controls->isTiltControlsActive = true;
  for (const Case& c : cases) {
    controls->tiltingValue = c.reading;
    RunTo(clock + 1.0f / 60.0f);
    EXPECT_NEAR(input->_SteeringDirections.x, c.steering, 1e-5f) << c.reading;
    RunTo(clock + 1.0f / 60.0f);
    EXPECT_NEAR(input->_SteeringDirections.x, c.steering, 1e-5f) << "no sensor: the last reading holds";
  }
  // With horizon tilt on, the same reading also rolls the player camera: 0.2 becomes 17 degrees.
  // Its sign is kept, unlike that of the steering.
  controls->PlayerCam_Ref = GameObject::Create("PlayerCam");
  controls->isTiltHorizonActive = true;
  controls->tiltingValue = 0.2f;
  RunTo(clock + 1.0f / 60.0f);
  EXPECT_NEAR(controls->cameraTiltingValue, 17.0f, 1e-4f);
  EXPECT_NEAR(controls->PlayerCam_Ref->transform()->localEulerAngles().z, 17.0f, 1e-3f);
}

TEST_F(SettingsPages, MovingTheTiltSliderStopsTheRefreshUntilThePageOpensAgain) {
  Build();
  controls->TiltSensetivitySlider = GameObject::Create("Tilt")->AddComponent<Slider>();
  // The range is set before the value, so that 1.4 lies inside it.
  controls->TiltSensetivitySlider->minValue = 0.5f;
  controls->TiltSensetivitySlider->maxValue = 2.0f;
  controls->SliderValueText = GameObject::Create("TiltText")->AddComponent<Text>();
  RunTo(0.1f);
  // The value is set silently and the handler called by hand, so exactly one change is made.
  controls->TiltSensetivitySlider->SetValueWithoutNotify(1.4f);
  controls->ControlsSettings_TiltSensetivity();
  EXPECT_EQ(controls->SliderValueText->text, "1.4");
  EXPECT_FLOAT_EQ(hub->controlsSettings_Database.TiltSensetivity, 1.4f);
  controls->ActiveTiltSensetivity = 0.7f;  // as a load would
  // A page still refreshing would pull the slider to 0.7 within these frames.
  RunTo(0.2f);
  EXPECT_FLOAT_EQ(controls->TiltSensetivitySlider->value, 1.4f) << "the player's hand stays";
  // Opening the page turns the refresh back on, and slider and text then take the 0.7 that has
  // been waiting.
  controls->Settings_ControlsSettingsGo();
  RunTo(0.3f);
  EXPECT_FLOAT_EQ(controls->TiltSensetivitySlider->value, 0.7f);
  EXPECT_EQ(controls->SliderValueText->text, "0.7");
}

TEST_F(SettingsPages, AudioSlidersApplyAndSaveAtOnceAndEachLoadKeepsOneListenerPerSlider) {
  Build();
  audio->MusicVolume_Slider = GameObject::Create("Music")->AddComponent<Slider>();
  audio->MusicVolumeText = GameObject::Create("MusicText")->AddComponent<Text>();
  RunTo(0.1f);
  // Each load connects the slider again. If the earlier listener stayed, three loads would leave
  // three, and one movement would be handled three times.
  for (int load = 0; load < 3; ++load) {
    audio->GetAudioSettingsDataNow = true;
    RunTo(clock + 2.0f / 60.0f);
  }
  EXPECT_EQ(audio->MusicVolume_Slider->onValueChanged.runtimeCount(), 1);
  hub->Fetch_AudioSettings = hub->SaveNewDataNow = false;
  // A running hub would consume the flags in the next frame; disabled, it leaves them raised for
  // the checks below.
  hub->SetEnabled(false);
  audio->MusicVolume_Slider->SetValue(0.375f);
  RunTo(clock + 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(audio->MusicVolume, 0.375f);
  // The label rounds to one decimal, while the stored value keeps the full 0.375.
  EXPECT_EQ(audio->MusicVolumeText->text, "0.4");
  EXPECT_FLOAT_EQ(hub->audioSettings_Database.MusicVolume, 0.375f);
  EXPECT_TRUE(hub->Fetch_AudioSettings);
  EXPECT_TRUE(hub->SaveNewDataNow);
}

// Volumes from a file are factors of 0 to 1; other indices are brought inside their lists.
TEST_F(SettingsPages, StoredValuesOutsideThePagesListsAreBroughtInside) {
  Settings_Database bad = Stored();
  bad.audioSettings_Database.MasterVolume = 7.0f;
  bad.audioSettings_Database.CarVolume = -1.0f;
  // Each index is beyond its list on one side: unit 4 becomes 1, ABS -1 becomes 0, TCS 2 becomes 1
  // and sensitivity 9 becomes 4, the last level.
  bad.gameplaySettings_Database = GameplaySettings_Database(4, -1, 2, 9);
  bad.controlsSettings_Database = ControlsSettings_Database(7, 1.0f, -4, 3, 2);
  // A float member cannot hold 1e39, since the largest finite float is about 3.4e38, so the number
  // is put into the written text. The find is asserted first because replacing at npos would
  // throw.
  std::string text = reflect::WriteText(bad);
  const std::string music = "\"MusicVolume\":0.25";
  ASSERT_NE(text.find(music), std::string::npos) << text;
  text.replace(text.find(music), music.size(), "\"MusicVolume\":1e39");  // beyond any float
  Files::CreateDirectories(Folder());
  ASSERT_TRUE(Files::WriteAtomic(File(), text));
  Build();
  // Just past the read at 5.5 s, and well before the values are applied.
  RunTo(5.6f);
  EXPECT_FLOAT_EQ(hub->audioSettings_Database.MasterVolume, 1.0f);
  EXPECT_FLOAT_EQ(hub->audioSettings_Database.CarVolume, 0.0f);
  EXPECT_FLOAT_EQ(hub->audioSettings_Database.MusicVolume, 1.0f);
  EXPECT_EQ(hub->gameplaySettings_Database, GameplaySettings_Database(1, 0, 1, 4));
  EXPECT_EQ(hub->controlsSettings_Database.Controls_Ui_Interface_Indx, 3);
  EXPECT_EQ(hub->controlsSettings_Database.HorizonTilt, 0);
  EXPECT_EQ(hub->controlsSettings_Database.GearboxType, 1);
  EXPECT_EQ(hub->controlsSettings_Database.Clutch, 1);
  // The page takes the corrected index too, so its list is not accessed with 3.
  EXPECT_EQ(controls->gearboxIndx, 1);
}

// The lights button reaches for the map's car, which the home scene does not have.
TEST_F(SettingsPages, TheLightsButtonDoesNothingWithoutACarOnTheMap) {
  Build();
  RunTo(0.1f);
  gameplay->GameplaySettings_Lights();
  auto* map = GameObject::Create("Map")->AddComponent<Gameplay_Master>();
  // The map is switched off so that its own code does not run; only its Player field matters here.
  map->SetEnabled(false);
  gameplay->GameplaySettings_Lights();
  // Third situation: a car object without any car components. The button has now been tried with
  // no map, with a map lacking a car, and with a bare car.
  map->Player = GameObject::Create("Car");
  gameplay->GameplaySettings_Lights();
  RunTo(0.2f);
  // The page still holds its first-run values: unit 0, ABS and TCS on, sensitivity 2.
  EXPECT_EQ(gameplay->gameplaySettings_Database, GameplaySettings_Database(0, 1, 1, 2)) << "nothing is stored";
}
