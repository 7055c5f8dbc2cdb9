/*
 * Starts the home scene from prepared account files and checks which way the decision made about 2
 * s later sends the player: registration, quality choice, dealer or home. StartGame stays raised
 * while that decision is pending and drops once it is made. Account files must be written before
 * StartGarage, and most runs stop just before and just after a deadline, so changing a delay in
 * the game means adjusting these sums. Other tests cover a restart, the move to the map and
 * objects that persist between scenes.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "game/garage/CarDealer_Master.h"
#include "game/garage/GarageViews_Master.h"
#include "game/online/accounts/PlayerProfilesMaster.h"
#include "game/shell/startup/LoadingScreen_Master.h"
#include "game/shell/settings/Music_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/settings/QualitySettings_Master.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/garage/Velmora_Master.h"
#include "game/shell/startup/WaterMark.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/online/Network_Master.h"
#include "game/racing/RacingDataProfile.h"
#include "game/world/markers/Markers.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

class StartupScenario : public GarageSceneFixture {
 protected:
  // A returning guest whose intro drive is done, with or without an owned car.
  void SeedReturningPlayer(bool ownsCar) {
    // The intro index of 1 marks the intro drive as done. Without a car the PlayerCars folder
    // still exists but holds no data file, so the game has to cope with the missing file.
    SeedGuest("Player_#7");
    WriteText(Root() + "Player_#7//Tutorial/GameTutorial.json", R"({"IntroRaceTutorialsIndx":1})");
    Files::CreateDirectories(Root() + "Player_#7/PlayerCars/");
    if (ownsCar)
      WriteText(Root() + "Player_#7/PlayerCars/PlayerCarsData.json",
                R"({"playerCarsID_Database":{"Car_ID_Count":1},)"
                R"("playerActiveCar_Database":{"ActiveCarBrand":"Velmora","ActiveCarName":"Sandstorm","ActiveCarID":1},)"
                R"("playerCars_Profiles":[{"Player_CarBrand":"Velmora","Player_CarName":"Sandstorm","Player_CarID":1}]})");
  }
  // Both helpers read the instance anew on each call, because a scene change destroys the object
  // behind it.
  ScreenFade_Master* Fade() { return ScreenFade_Master::instance.get(); }
  Velmora_Master* Master() { return Velmora_Master::instance.get(); }
};

TEST_F(StartupScenario, FirstRunOffersRegistrationThenGuestLeadsToQualityChoice) {
  StartGarage();
  // The checks at 1.9 s and 2.1 s enclose the 2 s wait.
  Run(1.9f);
  EXPECT_TRUE(Shown(kStart));
  EXPECT_FALSE(Shown(kRegistration)) << "the decision waits 2 s";
  Run(0.2f);
  EXPECT_TRUE(Shown(kRegistration));
  EXPECT_TRUE(Shown("Canvas/BlurBackground"));
  EXPECT_FALSE(Shown("Canvas/IntroContainer"));
  EXPECT_FALSE(Fade()->FadeImage->raycastTarget);
  EXPECT_EQ(QualitySettings_Master::instance->presetIndx, 2);
  EXPECT_TRUE(PlayerDataProfile::instance->is_OnIntroGameplay);
  EXPECT_FALSE(Master()->StartGame);
  EXPECT_FALSE(Files::Exists(Root() + "PlayerProfiles/PlayerProfilesData.json")) << "nothing written before a choice";

  Click(std::string(kRegistration) + "/GuestButton");
  EXPECT_TRUE(Shown(kGuestMenu));
  EXPECT_FALSE(Shown(kRegistration));
  // A new account has the car config files written again.
  const std::string carFile = dataDir + "/CarsConfig/RacingConfigs/Car.json";
  // The marker text differs from the shipped config, so equality after the confirmation proves
  // that the file was really replaced.
  ASSERT_TRUE(Files::WriteAtomic(carFile, "stale"));
  Click(std::string(kGuestMenu) + "/ConfirmButton");
  Run(1.0f);
  EXPECT_TRUE(Shown(kQuality));
  EXPECT_FALSE(Shown("Garage/GarageGround")) << "the floor is hidden while the first profile is made";
  EXPECT_TRUE(Shown("Garage/GarageRoom")) << "the room stays around the car";
  EXPECT_EQ(Files::ReadText(carFile), Assets::ReadText("CarsConfig/RacingConfigs/Car"));
  EXPECT_FALSE(PlayerProfilesMaster::instance->NoPlayerData);
}

TEST_F(StartupScenario, IntroDoneWithoutCarTakesTheDealerRoute) {
  SeedReturningPlayer(false);
  StartGarage();
  // Just after the decision the fade to black has begun and the start screen is gone, but the
  // dealer menu must wait until the screen is covered.
  Run(2.05f);
  ASSERT_FALSE(Master()->StartGame);
  EXPECT_TRUE(Fade()->FadeIn);
  EXPECT_TRUE(Master()->FirstTimeLoadingComplete);
  EXPECT_FALSE(Shown(kStart));
  EXPECT_FALSE(Shown(kLoading));
  EXPECT_TRUE(GarageViews_Master::instance->GarageView);
  EXPECT_FALSE(Shown("Canvas/CarDealerMenu"));

  Run(1.0f);
  auto* dealer = CarDealer_Master::instance.get();
  EXPECT_TRUE(Shown("Canvas/CarDealerMenu"));
  EXPECT_TRUE(Shown("Canvas/HomeHeaderMenu"));
  EXPECT_TRUE(dealer->isGoingToDealer && dealer->isGoingToDealer_FirstTime && dealer->DontFadeOutByCarDealer);
  // A player without a car has nothing to go back to, so the way out of the dealer is disabled on
  // this visit.
  EXPECT_FALSE(dealer->CarDealerBackButton->GetComponent<Button>()->interactable);
  EXPECT_EQ(Tutorial_Master::instance->GarageTutorialsIndx, 0);
  EXPECT_EQ(Tutorial_Master::instance->newTutorialActive, 1);

  // Black until the fade back, which starts 1 s after the wait raised 3.5 s after the route.
  EXPECT_FLOAT_EQ(Fade()->FadeValue, 1.0f);
  // The total time reaches 7.45 s here and 7.85 s after the next run. The fade back lasts ten
  // frames, about 0.17 s, so it has to start between 7.45 s and roughly 7.7 s.
  Run(4.4f);
  EXPECT_FLOAT_EQ(Fade()->FadeValue, 1.0f);
  Run(0.4f);
  EXPECT_LE(Fade()->FadeValue, 0.0f);
  // The dealer's welcome waits for Continue.
  EXPECT_FALSE(dealer->isGoingToDealer_FirstTime) << "taken by the first visit";
  EXPECT_TRUE(Shown("Canvas/DialoguesContainer/StoryContainer"));
  EXPECT_EQ(Shared_Ui_Master::instance->CharacterDialogue->text, "Welcome to Velmora! Pick your first car here.");
}

TEST_F(StartupScenario, OwnedCarShowsHomeAndRestartRedecidesWithLongerLoadingScreen) {
  SeedReturningPlayer(true);
  StartGarage();
  // At 2.05 s the case is decided but neither the start screen nor the home menu shows; the menu
  // appears by 3.05 s, which counts as ready for the delays below.
  Run(2.05f);
  ASSERT_FALSE(Master()->StartGame);
  EXPECT_FALSE(Shown(kStart));
  EXPECT_FALSE(Shown("Canvas/HomeMenu"));
  Run(1.0f);
  EXPECT_TRUE(Shown("Canvas/HomeMenu"));
  EXPECT_TRUE(Shown("Canvas/HomeHeaderMenu"));
  EXPECT_TRUE(Shown("Canvas/IntroContainer"));
  // The intro container is checked at 4.45 s and 4.65 s, on either side of its removal.
  Run(1.4f);
  EXPECT_TRUE(Shown("Canvas/IntroContainer"));
  Run(0.2f);
  EXPECT_FALSE(Shown("Canvas/IntroContainer")) << "removed 1.5 s after ready";
  EXPECT_EQ(GarageViews_Master::instance->GarageCameraFollowTarget.get(), Find("Garage/GarageFocusViewObj"));
  EXPECT_TRUE(Shown(kLoading));
  Run(1.4f);
  EXPECT_FALSE(Shown(kLoading)) << "hidden 3 s after ready";

  // A restart: the start containers hide at once, the tutorial is re-read and the decision
  // re-runs 1.5 s later, and the loading screen leaves 5 s after the home screen is ready.
  LoadingScreen_Master::instance->LoadingScreenContainer->SetActive(true);
  // The quality container is shown by hand, so that there is something for the restart to hide.
  Find(kQuality)->SetActive(true);
  // The file holds 1, so 5 serves as a marker: it stays until the file is read again, and the
  // change back to 1 shows when that happened.
  Tutorial_Master::instance->IntroRaceTutorialsIndx = 5;
  Master()->ReStartGame = true;
  engine->Step(1 / 60.f);
  EXPECT_FALSE(Shown(kQuality));
  EXPECT_TRUE(Master()->ReStartGameStage);
  Run(1.4f);
  EXPECT_EQ(Tutorial_Master::instance->IntroRaceTutorialsIndx, 5);
  Run(0.2f);
  EXPECT_EQ(Tutorial_Master::instance->IntroRaceTutorialsIndx, 1);
  EXPECT_FALSE(Master()->StartGame) << "the home case decided again";
  // This ends about 7.3 s after the restart and the next run at 7.6 s. The expected moment is near
  // 7.5 s: 1.5 s to the decision, about 1 s to the home screen and 5 s of loading screen.
  Run(5.7f);
  EXPECT_TRUE(Shown(kLoading)) << "5 s after a restart, not 3";
  Run(0.3f);
  EXPECT_FALSE(Shown(kLoading));
}

TEST_F(StartupScenario, LoadingCompletionDuringFirstCarRouteIsDropped) {
  SeedReturningPlayer(false);
  StartGarage();
  Run(2.1f);
  ASSERT_TRUE(Master()->FirstTimeLoadingComplete);
  LoadingScreen_Master::instance->LoadingScreenContainer->SetActive(true);
  Master()->isLoadingComplete = true;
  engine->Step(1 / 60.f);
  EXPECT_FALSE(Master()->isLoadingComplete);
  // The wait is longer than both the 3 s and the 5 s delay, so a loading screen still showing
  // proves that no hide was scheduled.
  Run(5.5f);
  EXPECT_TRUE(Shown(kLoading));
}

// The decision for a returning player waits for its folders and its owned-cars read, so the
// stored intro progress is used and a car owner is not sent back to the intro.
TEST_F(StartupScenario, DecisionWaitsForAccountPathsAndOwnedCars) {
  SeedReturningPlayer(true);
  StartGarage();
  // One frame is needed before the account master can be fetched and its flag held back.
  engine->Step(1 / 60.f);
  auto* accounts = PlayerProfilesMaster::instance.get();
  // Hold the account services back past the 2 s decision time.
  ASSERT_TRUE(accounts->PlayerProfilesDataData_PathNow);
  accounts->PlayerProfilesDataData_PathNow = false;
  Run(2.5f);
  EXPECT_TRUE(Master()->StartGame) << "no account folders yet: nothing decided";
  EXPECT_FALSE(Shown(kQuality));
  accounts->PlayerProfilesDataData_PathNow = true;
  // Once the flag is back the decision follows within 2.5 s, and the intro index of 1 can only
  // come from the seeded tutorial file.
  Run(2.5f);
  EXPECT_FALSE(Master()->StartGame);
  EXPECT_EQ(Tutorial_Master::instance->IntroRaceTutorialsIndx, 1);
  EXPECT_FALSE(Shown(kQuality));
  EXPECT_TRUE(Shown("Canvas/HomeMenu"));
}

TEST_F(StartupScenario, IntroDriveStartsTheMapWithItsLoadingScreen) {
  // No tutorial file is seeded here, so the intro counts as not yet driven.
  SeedGuest("Player_#7");
  StartGarage();
  Run(2.5f);
  EXPECT_TRUE(Shown(kQuality)) << "an account with intro 0 gets the quality choice";
  EXPECT_EQ(QualitySettings_Master::instance->presetIndx, 2);
  Master()->StartTheGameIntroNow = true;
  // A single frame swaps the scenes. Pointers into the home scene are dead after it, which is why
  // Master() is asked again below instead of being kept.
  engine->Step(1 / 60.f);
  EXPECT_EQ(LoadingScreen_Master::instance->LoadingSceneName, "DesertEnvironment");
  EXPECT_EQ(engine->activeSceneName(), "DesertEnvironment") << "the home scene made way for the map";
  EXPECT_FALSE(Master()) << "the home scene's driver went with it";
  Run(0.5f);
  EXPECT_TRUE(Gameplay_Master::instance) << "the map's managers are in";
  EXPECT_FALSE(engine->FindAll<StartPosition_Ref>(true).empty()) << "the map's start spots are in";
}

TEST_F(StartupScenario, SecondSceneCreatesNoSecondPersistentObject) {
  StartGarage();
  Run(0.5f);
  // Loading the home scene a second time brings its own copies of the persistent objects. Exactly
  // one of each must remain: two would mean a copy survived, none that the original was lost with
  // the old scene.
  engine->LoadScene("Garage", false);
  Run(0.5f);
  EXPECT_EQ(engine->FindAll<Music_Master>(true).size(), 1u);
  EXPECT_EQ(engine->FindAll<LoadingScreen_Master>(true).size(), 1u);
  EXPECT_EQ(engine->FindAll<WaterMark>(true).size(), 1u);
  EXPECT_EQ(engine->FindAll<PlayerDataProfile>(true).size(), 1u);
  EXPECT_EQ(engine->FindAll<RacingDataProfile>(true).size(), 1u);
  EXPECT_EQ(engine->FindAll<Network_Master>(true).size(), 1u);
  EXPECT_TRUE(Velmora_Master::instance) << "the home scene itself is rebuilt";
}

}  // namespace
