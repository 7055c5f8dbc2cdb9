#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/cars/physics/CarController.h"
#include "game/world/points/PlayerPointsCollector_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/start/DirectSceneStart.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/story/StoryDialogueTrigger.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

class StoryScenes : public GarageSceneFixture {
 protected:
  Shared_Ui_Master* Ui() const { return Shared_Ui_Master::instance.get(); }
  bool DialogueUp() const { return Ui()->StoryContainer->activeInHierarchy(); }
  void Continue() {
    ASSERT_TRUE(Ui()->DialogueContinueButton->Click());
    Run(0.1f);
  }
};

// The home lesson's first step: its two pages advance by the continue button, and the last
// press ends the step's dialogue and the tutorial's dialogue stage.
TEST_F(StoryScenes, TheHomeLessonsPagesAdvanceByContinueAndEndTheirStep) {
  StartGarage();
  Run(StoryDialogues_Master::kSetupDelay + 0.5f);
  Tutorial_Master* tutorial = Tutorial_Master::instance.get();
  ASSERT_TRUE(tutorial && PlayerCarsMaster::instance);
  PlayerCarsMaster::instance->NoPlayerCars = false;  // back from the dealer with a first car
  tutorial->GarageTutorialsIndx = 0;
  tutorial->isTutorialsStage = true;
  tutorial->checkTutorialsList_WithoutWaitFading = true;
  Run(0.2f);
  ASSERT_TRUE(DialogueUp());
  EXPECT_EQ(Ui()->CharacterName->text, "Omar");
  EXPECT_EQ(Ui()->CharacterDialogue->text, "Your car is ready. Press Play and drive out to the desert.");
  Continue();
  EXPECT_EQ(Ui()->CharacterDialogue->text, "Win your first race out there and then come back.");
  Continue();
  EXPECT_FALSE(DialogueUp());
  EXPECT_FALSE(Ui()->BlurBackground->activeInHierarchy());
  EXPECT_FALSE(tutorial->isTutorialsStage);
  EXPECT_FALSE(StoryDialogues_Master::instance->isRangeUp());
  EXPECT_TRUE(tutorial->isFirstRaceTutorial) << "the step waits for the Play button";
}

// On the map a dialogue trigger across the road starts its pages the first time the car enters
// it; later entries start nothing.
TEST_F(StoryScenes, AWorldDialogueTriggerFiresOnce) {
  SeedGuest("G1");
  ASSERT_TRUE(DirectSceneStart::Launch("MapTestGround"));
  Run(8.0f);
  GameObject* car = Gameplay_Master::instance ? Gameplay_Master::instance->Player.get() : nullptr;
  ASSERT_NE(car, nullptr);
  GameObject* zone = GameObject::Create("Dialogue");
  zone->transform()->SetPosition(glm::vec3(0.0f, 1.0f, 400.0f));
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetTrigger(true);
  box->SetSize(glm::vec3(20.0f, 6.0f, 4.0f));
  auto* trigger = zone->AddComponent<StoryDialogueTrigger>();
  trigger->StoryDialogues_StartIndx = trigger->StoryDialogues_EndIndx = 10;
  const glm::vec3 before(0.0f, 0.5f, 380.0f), inside(0.0f, 0.5f, 400.0f);
  for (int entry = 0; entry < 2; ++entry) {
    SCOPED_TRACE(entry);
    car->transform()->SetPosition(before);
    Run(0.3f);
    car->transform()->SetPosition(inside);
    Run(0.3f);
    EXPECT_EQ(trigger->activateStoryDialogueIndx, 1);
    EXPECT_EQ(DialogueUp(), entry == 0);
    if (DialogueUp()) {
      EXPECT_EQ(Ui()->CharacterDialogue->text, "Welcome to town. Races and the gas station are close by.");
      Continue();
      EXPECT_FALSE(DialogueUp());
    }
  }
}

}  // namespace

namespace {

// The map's points lesson, finished by collecting and by its skip: the closing page holds the
// car until Continue, and the chain then points back to the garage.
TEST_F(StoryScenes, ThePointsLessonEndsByItsPointsOrItsSkip) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "collected");
    TearDown();
    SetUp();
    SeedGuest("G1");
    ASSERT_TRUE(DirectSceneStart::Launch("MapTestGround"));
    Run(8.0f);
    Tutorial_Master* tutorial = Tutorial_Master::instance.get();
    auto* points = PlayerPointsCollector_Master::instance.get();
    ASSERT_TRUE(tutorial && points && Gameplay_Master::instance);
    PlayerCarsMaster::instance->NoPlayerCars = false;  // the guest drives a car it owns
    points->TotalSkillPointsInSession = 20000;  // points from before the lesson do not count
    tutorial->GameplayTutorialsIndx = Tutorial_Master::kCollectPointsStep;
    tutorial->checkTutorialsList = true;
    Run(0.3f);
    ASSERT_TRUE(tutorial->isCollectingXP_PointsTutorial);
    EXPECT_LT(points->TotalSkillPointsInSession, 1000) << "counted from the lesson on";
    ASSERT_TRUE(DialogueUp());
    EXPECT_TRUE(Ui()->DialogueSkipButton->gameObject()->activeInHierarchy());
    if (skip) {
      ASSERT_TRUE(Ui()->DialogueSkipButton->Click());
      Run(0.1f);
      EXPECT_FALSE(DialogueUp());
      EXPECT_EQ(tutorial->GameplayTutorialsIndx, Tutorial_Master::kCollectPointsStep);
      Run(PlayerPointsCollector_Master::kSkipDelay);
    } else {
      Continue();
      points->add_Drifting(6000);
      Run(0.1f);
      EXPECT_EQ(tutorial->GameplayTutorialsIndx, Tutorial_Master::kCollectPointsStep);
      points->add_Airborne(4000);
      Run(0.1f);
    }
    EXPECT_EQ(tutorial->GameplayTutorialsIndx, Tutorial_Master::kCollectPointsStep + 1);
    ASSERT_TRUE(DialogueUp());
    EXPECT_EQ(Ui()->CharacterDialogue->text, "Nice driving! Head back to the garage to spend what you earned.");
    auto* hub = Gameplay_Master::instance->Player->GetComponentInChildren<CarController>(true);
    EXPECT_TRUE(hub->AiInput) << "held while the page shows";
    Continue();
    EXPECT_FALSE(hub->AiInput);
    Run(PlayerPointsCollector_Master::kLessonEndCheckDelay + 0.5f);
    EXPECT_EQ(Ui()->ObjectivesMessageText->text, "Go back to the garage");
    EXPECT_TRUE(Ui()->GameGuideContainer->activeInHierarchy());
  }
}

}  // namespace

namespace {

// At home the settings menu covers the guide box; closing it puts the box back, and only a box
// that was up.
TEST_F(StoryScenes, SettingsGiveTheHomeGuideBoxBack) {
  StartGarage();
  Run(StoryDialogues_Master::kSetupDelay + 0.5f);
  StoryDialogues_Master* runner = StoryDialogues_Master::instance.get();
  Settings_Master* settings = Settings_Master::instance.get();
  ASSERT_TRUE(runner && settings);
  runner->Request(3, 3, 3);  // a guide page
  Run(0.1f);
  ASSERT_TRUE(Ui()->GameGuideContainer->activeInHierarchy());
  settings->Settings_Go();
  EXPECT_FALSE(Ui()->GameGuideContainer->activeInHierarchy());
  settings->Settings_Back();
  EXPECT_TRUE(Ui()->GameGuideContainer->activeInHierarchy());
  EXPECT_FALSE(Ui()->StoryContainer->activeInHierarchy());
}

}  // namespace
