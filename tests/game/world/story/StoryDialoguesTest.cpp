/*
 * Drives the story runner with made-up pages and checks what the shared boxes show. A request or a
 * press of the continue button takes effect as the engine runs, so the tests press, run a short
 * step and then look. Each page notes its index in a shared list when its end event fires, which
 * shows both that a range ended and how often. The later tests add a held car, a dialogue trigger
 * and an objectives trigger to the same set-up.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/physics/CarController.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/story/ObjectivesTrigger.h"
#include "game/world/story/Objectives_Master.h"
#include "game/world/story/StoryDialogueTrigger.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "support/MapWorldFixture.h"

using namespace velmora;

namespace {

// A runner with four pages (0, 1 and 3 in the dialogue box, 2 in the guide box), the shared
// boxes and continue button, and the player's car on the map.
class StoryDialogues : public MapWorldFixture {
 protected:
  void SetUp() override {
    MapWorldFixture::SetUp();
    ui->StoryContainer = Container(false);
    ui->DialogueContinueButton = Container(true)->AddComponent<Button>();
    ui->CharacterDialogue = Container(true)->AddComponent<Text>();
    ui->GameGuideDialogue = Container(true)->AddComponent<Text>();
    ui->DialogueCharacter = Container(true)->AddComponent<Image>();
    runner = GameObject::Create("Story")->AddComponent<StoryDialogues_Master>();
    for (int i = 0; i < 4; ++i) {
      DialogueProfile page;
      page.Character = "Characters/" + std::to_string(i);
      page.CharacterDialogue = "page " + std::to_string(i);
      page.isDialogue = i != 2;
      page.isGuide = i == 2;
      page.isWithBlur = true;
      // The index is captured by value, so each page reports itself. Range 0 to 2 must leave just
      // {2} in the list: pages passed on the way fire no end event.
      page.storyEvent.AddListener([this, i] { ended.push_back(i); });
      runner->DialogueProfiles.push_back(page);
    }
    // Waits a little longer than the runner's set-up delay, so that no test makes its request too
    // early.
    Run(StoryDialogues_Master::kSetupDelay + 0.1f);
  }
  void Continue() { ui->DialogueContinueButton->Click(); }
  std::string ShownText() const { return ui->CharacterDialogue->text; }

  StoryDialogues_Master* runner = nullptr;
  std::vector<int> ended;
};

TEST_F(StoryDialogues, ContinueWalksTheRangeAndItsLastPressEndsItOnce) {
  runner->Request(0, 0, 2);
  Run(0.05f);
  EXPECT_TRUE(Shown(ui->StoryContainer));
  EXPECT_TRUE(Shown(ui->BlurBackground));
  EXPECT_EQ(ShownText(), "page 0");
  EXPECT_EQ(ui->DialogueCharacter->sprite, "Characters/0");
  Continue();
  Continue();  // the second press of the frame waits for the page the first one asked for
  Run(0.05f);
  EXPECT_EQ(ShownText(), "page 1");
  Continue();
  Run(0.05f);
  EXPECT_TRUE(Shown(ui->GameGuideContainer)) << "page 2 is a guide page";
  EXPECT_FALSE(Shown(ui->StoryContainer));
  EXPECT_TRUE(runner->isGameGuideActive);
  // Raised just before the last press, so that finding it false below shows that the end of the
  // range lowered it.
  tutorial->isTutorialsStage = true;
  Continue();
  Continue();
  Run(0.05f);
  EXPECT_EQ(ended, std::vector<int>{2}) << "the last page's end event, once";
  EXPECT_FALSE(Shown(ui->GameGuideContainer));
  EXPECT_FALSE(Shown(ui->BlurBackground));
  EXPECT_FALSE(runner->isGameGuideActive || runner->isGameDialogeActive || runner->isRangeUp());
  EXPECT_FALSE(tutorial->isTutorialsStage);
  Continue();
  Run(0.05f);
  EXPECT_EQ(ended.size(), 1u) << "a press with no range up does nothing";
  EXPECT_EQ(ui->DialogueContinueButton->onClick.runtimeCount(), 1) << "one handler on the shared button";
}

// A range whose end event starts another shows the new one; it is not hidden by the old end.
TEST_F(StoryDialogues, AnEndEventMayStartTheNextRange) {
  // This listener joins the one from SetUp and makes its request while page 1 is still ending, the
  // moment at which late clean-up could hide page 3.
  runner->DialogueProfiles[1].storyEvent.AddListener([this] { runner->Request(3, 3, 3); });
  runner->Request(1, 1, 1);
  Run(0.05f);
  Continue();
  Run(0.05f);
  EXPECT_TRUE(Shown(ui->StoryContainer));
  EXPECT_EQ(ShownText(), "page 3");
  EXPECT_TRUE(runner->isRangeUp());
}

TEST_F(StoryDialogues, RangesOutsideThePagesShowNothing) {
  // With 4 pages the valid indices are 0 to 3. The cases are a range wholly past them, an end past
  // them, a negative start, a first page of 2 outside 0..1, and a start of 2 after an end of 1.
  struct Case {
    int first, start, end;
  } cases[] = {{4, 4, 4}, {0, 0, 4}, {-1, -1, 0}, {2, 0, 1}, {1, 2, 1}};
  for (const Case& c : cases) {
    // A new capture for each case, so the message of an earlier one cannot satisfy the check.
    LogCapture log;
    runner->Request(c.first, c.start, c.end);
    Run(0.05f);
    EXPECT_FALSE(Shown(ui->StoryContainer) || Shown(ui->GameGuideContainer)) << c.first << " " << c.start << ".." << c.end;
    EXPECT_FALSE(runner->isRangeUp());
    EXPECT_TRUE(log.Contains("are not among the scene's 4 pages"));
  }
}

// Held: no input and the handbrake on; the same car is given back, and the next range that does
// not ask for it holds nothing.
TEST_F(StoryDialogues, AHeldCarIsGivenBackAndTheHoldEndsWithItsRange) {
  SpawnPlayerCar();
  auto* driver = GameObject::Create("Gameplay")->AddComponent<Gameplay_Master>();
  driver->Player = car->gameObject();
  auto* hub = car->gameObject()->GetComponentInChildren<CarController>(true);
  // The fourth argument asks for the car to be held; the request for page 1 further down leaves it
  // out.
  runner->Request(0, 0, 0, true);
  Run(0.05f);
  EXPECT_TRUE(hub->AiInput);
  EXPECT_FLOAT_EQ(hub->_HandbrakeAxis, 1.0f);
  EXPECT_FLOAT_EQ(hub->_ThrottleAxis, 0.0f);
  Continue();
  Run(0.05f);
  EXPECT_FALSE(hub->AiInput);
  EXPECT_FLOAT_EQ(hub->_HandbrakeAxis, 0.0f);
  EXPECT_TRUE(Shown(ui->HUDContainer));
  EXPECT_FALSE(runner->checkCarUiComponents);
  runner->Request(1, 1, 1);
  Run(0.05f);
  EXPECT_FALSE(hub->AiInput) << "the hold was one range's";
}

TEST_F(StoryDialogues, AWorldTriggerStartsItsRangeOnce) {
  auto* trigger = GameObject::Create("Trigger")->AddComponent<StoryDialogueTrigger>();
  trigger->StoryDialogues_StartIndx = 1;
  trigger->StoryDialogues_EndIndx = 3;
  // The first entry needs three presses: page 1 to 2, 2 to 3, and the end. The second entry gets
  // the same presses, so a range started again would put another 3 in the list.
  for (int entry = 0; entry < 2; ++entry) {
    trigger->activateStoryDialogueNow = true;
    Run(0.05f);
    for (int i = 0; i < 3; ++i) {
      Continue();
      Run(0.05f);
    }
  }
  EXPECT_EQ(ended, std::vector<int>{3});
  EXPECT_FALSE(trigger->activateStoryDialogueNow);
}

// Enable and disable on one trigger: the first entry shows its line, the next hides the banner.
TEST_F(StoryDialogues, AnObjectivesTriggerShowsOnceThenClears) {
  auto* banner = GameObject::Create("Objectives")->AddComponent<Objectives_Master>();
  ui->ObjectivesMessageText = Container(true)->AddComponent<Text>();
  auto* trigger = GameObject::Create("Objective")->AddComponent<ObjectivesTrigger>();
  // With both options on, one trigger covers showing and hiding; each entry is expected to use up
  // one of them, which leaves none for the third.
  trigger->EnableObjective = trigger->DisableObjective = true;
  trigger->ObjectiveMessage = "Objective_Canyon";
  // Setting the flag by hand stands for a car entering, so the test needs neither a collider nor a
  // car.
  trigger->ActivateObjective = true;
  Run(0.05f);
  EXPECT_TRUE(Shown(ui->ObjectivesMessagesContainer));
  EXPECT_TRUE(banner->isObjectivesActive);
  EXPECT_EQ(ui->ObjectivesMessageText->text, "Objective_Canyon") << "the key, until the table is applied";
  trigger->ActivateObjective = true;
  Run(0.05f);
  EXPECT_FALSE(Shown(ui->ObjectivesMessagesContainer));
  EXPECT_FALSE(banner->isObjectivesActive);
  EXPECT_TRUE(ui->ObjectivesMessageText->text.empty());
  trigger->ActivateObjective = true;
  Run(0.05f);
  EXPECT_TRUE(trigger->ActivateObjective) << "no option left: the entry stays pending";
}

}  // namespace
