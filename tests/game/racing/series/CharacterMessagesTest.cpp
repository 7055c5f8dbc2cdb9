#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/racing/series/ChallengeSeries_Racing.h"
#include "game/racing/series/GameplayDialogues_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/start/DirectSceneStart.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

// The desert map for a player past the tutorials, once its first look at the messages is over.
class CharacterMessages : public GarageSceneFixture {
 protected:
  void SetUp() override {
    GarageSceneFixture::SetUp();
    ASSERT_TRUE(DirectSceneStart::Launch("DesertEnvironment"));
    Run(2.0f);
    Tutorial_Master::instance->isTutorialsCompleted_Indx = 1;
    Run(9.0f);
    messages = GameplayDialogues_Master::instance.get();
    series = ChallengeSeries_Racing::instance.get();
    ASSERT_TRUE(messages && series && series->ChallengeSeries_BossProfiles.size() == 3);
    ASSERT_FALSE(messages->isDisplayMessagesStage) << "nothing to say to a player who has won nothing";
  }
  ChallengeSeries_BossProfile& Boss(size_t i) { return series->ChallengeSeries_BossProfiles[i]; }
  // The text on screen after a request, or empty when none shows.
  std::string Ask() {
    messages->DisplayMessagesNow = true;
    Run(0.1f);
    Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
    return ui->StoryContainer->activeInHierarchy() ? ui->CharacterDialogue->text : "";
  }
  void Continue() {
    EXPECT_TRUE(Shared_Ui_Master::instance->DialogueContinueButton->Click());
    Run(0.1f);
  }
  GameplayDialogues_Master* messages = nullptr;
  ChallengeSeries_Racing* series = nullptr;
};

}  // namespace

// One completed race and two lost: the mechanic's words stay on screen, the sponsor's turn is spent.
TEST_F(CharacterMessages, TheMechanicSpeaksOverTheSponsorAfterTwoLosses) {
  Boss(0).Boss_Races_Completed = 1;
  messages->RacesLostCount = 2;
  EXPECT_EQ(Ask(), GameplayDialogues_Master::kMechanicText);
  EXPECT_EQ(messages->ForcePlayerToCompleteRacesIndx, 1);
  EXPECT_FALSE(Shared_Ui_Master::instance->HUDContainer->activeInHierarchy());
  Continue();
  EXPECT_FALSE(messages->isDisplayMessagesStage);
  EXPECT_EQ(messages->RacesLostCount, 0);
  EXPECT_TRUE(Shared_Ui_Master::instance->HUDContainer->activeInHierarchy());
  EXPECT_EQ(Ask(), "") << "the sponsor's message does not come back in this visit";
}

// Each boss speaks once when its count rule holds, in the series' order.
TEST_F(CharacterMessages, EachBossSpeaksOnceWhenTheirRuleHolds) {
  Boss(0).Boss_Races_Completed = Boss(0).Boss_Races_StartIndx + 2;
  EXPECT_EQ(Ask(), GameplayDialogues_Master::kBoss1Text);
  Continue();
  EXPECT_EQ(Ask(), "") << "once per visit";
  Boss(0).isBoss_Defeated = 1;
  EXPECT_EQ(Ask(), "") << "the second boss's rule does not hold yet";
  Boss(1).Boss_Races_Completed = Boss(1).Boss_Races_StartIndx + 2;
  EXPECT_EQ(Ask(), GameplayDialogues_Master::kBoss2Text);
  Continue();
  // While paused nothing shows, and the request is spent.
  Boss(2).Boss_Races_Completed = Boss(2).Boss_Races_StartIndx + 2;
  GameplayPause_Master::instance->isPause = true;
  EXPECT_EQ(Ask(), "");
  GameplayPause_Master::instance->isPause = false;
  EXPECT_FALSE(messages->DisplayMessagesNow);
  EXPECT_EQ(Ask(), GameplayDialogues_Master::kBoss3Text);
}
