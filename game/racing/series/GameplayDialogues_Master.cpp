/*
 * Shows short character messages that depend on how far the player is in the series. A request
 * flag, raised after the start and again after each written save, makes DisplayMessages pick at
 * most one message. Show fills the shared dialogue box and hides the live driving interface, and
 * HideDialogue, called by the continue button, brings it back. Counters remember which story
 * messages have been used.
 */
#include "game/racing/series/GameplayDialogues_Master.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/racing/series/ChallengeSeries_Racing.h"
#include "game/shell/settings/GameplaySettings_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/pause/GameplayPause_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"

namespace velmora {

VELMORA_COMPONENT(GameplayDialogues_Master);

namespace {

using Keys = Shared_Ui_Master::GameCharactersKeys;

// The boss's count rule: two wins past its first race.
bool NearBoss(const ChallengeSeries_BossProfile& boss) {
  // An exact match, not a minimum: with a start index of 3 it holds at 5 and no longer at 6.
  return boss.isBoss_Defeated == 0 && boss.Boss_Races_Completed == boss.Boss_Races_StartIndx + 2;
}

// Show and HideDialogue call this as a pair, off and then on, so anything added to the list is
// also restored.
void SwitchLiveUi(bool on) {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui) return;
  for (const Ref<GameObject>& o : {ui->HUDContainer, ui->ObjectivesMessagesContainer, ui->Controllers_Container,
                                   ui->PointsCollectorContainer})
    SetActive(o, on);
  if (auto* settings = GameplaySettings_Master::instance.get())
    SetActive(settings->GameplaySettings_CarHUD_AdditionalSettingsMenu, on);
}

}  // namespace

void GameplayDialogues_Master::Awake() {
  if (!instance) instance = this;
}

// One close on the shared continue button for the scene's life.
void GameplayDialogues_Master::Start() {
  Invoke(kFirstLookDelay, [this] { DisplayMessagesNow = true; });
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui || !ui->DialogueContinueButton) return;
  // The listener holds a reference it can test, so a click does nothing once this component is
  // gone.
  Ref<GameplayDialogues_Master> self(this);
  continueListener_ = ui->DialogueContinueButton->onClick.AddListener([self] {
    if (self) self->HideDialogue();
  });
}

void GameplayDialogues_Master::OnDestroy() {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  // Zero stands for no listener added, as when Start found no button.
  if (ui && ui->DialogueContinueButton && continueListener_ != 0)
    ui->DialogueContinueButton->onClick.RemoveListener(continueListener_);
}

void GameplayDialogues_Master::Update() { DisplayMessages(); }

void GameplayDialogues_Master::DisplayMessages() {
  if (!DisplayMessagesNow) return;
  // Lowered before the conditions are tested, so a request made during a pause or before the
  // tutorials are done is dropped, not put off.
  DisplayMessagesNow = false;
  const GameplayPause_Master* pause = GameplayPause_Master::instance.get();
  const Tutorial_Master* tutorials = Tutorial_Master::instance.get();
  const ChallengeSeries_Racing* series = ChallengeSeries_Racing::instance.get();
  if ((pause && pause->isPause) || !tutorials || tutorials->isTutorialsCompleted_Indx != 1 || !series ||
      series->ChallengeSeriesName != kSeries)
    return;
  const auto& bosses = series->ChallengeSeries_BossProfiles;
  // Gives null past the end of the list, so a series with fewer than three bosses skips the later
  // messages.
  auto boss = [&](size_t i) { return i < bosses.size() ? &bosses[i] : nullptr; };
  const ChallengeSeries_BossProfile* first = boss(0);
  int* once = nullptr;
  Keys speaker{};
  const char* text = nullptr;
  // The order of the branches is the priority: one story message is chosen per request, and an
  // earlier boss goes before a later one.
  if (first && first->isBoss_Defeated == 0 && first->Boss_Races_Completed == 1 && ForcePlayerToCompleteRacesIndx == 0) {
    once = &ForcePlayerToCompleteRacesIndx, speaker = Keys::Sponsor, text = kSponsorText;
  } else if (first && NearBoss(*first) && FirstBossMessageIndx == 0) {
    once = &FirstBossMessageIndx, speaker = Keys::Boss1, text = kBoss1Text;
  } else if (boss(1) && NearBoss(*boss(1)) && SecondBossMessageIndx == 0) {
    once = &SecondBossMessageIndx, speaker = Keys::Boss2, text = kBoss2Text;
  } else if (boss(2) && NearBoss(*boss(2)) && ThirdBossMessageIndx == 0) {
    once = &ThirdBossMessageIndx, speaker = Keys::Boss3, text = kBoss3Text;
  }
  // The chosen story message counts as shown even when the mechanic's takes its place.
  if (once) *once = 1;
  // Needs no story message to be due: two lost races are enough while the first boss is
  // undefeated.
  if (first && first->isBoss_Defeated == 0 && RacesLostCount >= 2) speaker = Keys::Mechanic, text = kMechanicText;
  if (text) Show(static_cast<int>(speaker), text);
}

void GameplayDialogues_Master::Show(int speaker, const char* text) {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui) return;
  const auto& keys = ui->GameGuideCharactersKeys;
  const auto at = std::find(keys.begin(), keys.end(), static_cast<Keys>(speaker));
  const size_t i = static_cast<size_t>(at - keys.begin());
  // The three lists are matched by position. If the speaker has no entry in one of them, the text
  // is still shown and the picture and name stay as they were.
  if (at != keys.end() && i < ui->GameGuideCharacters.size() && i < ui->GameGuideCharactersNames.size()) {
    if (Image* picture = ui->DialogueCharacter.get()) picture->sprite = ui->GameGuideCharacters[i];
    OptionLists::ShowKey(ui->CharacterName, ui->GameGuideCharactersNames[i]);
  }
  OptionLists::ShowPlain(ui->CharacterDialogue, text);
  SetActive(ui->StoryContainer, true);
  SetActive(ui->BlurBackground, true);
  SetActive(ui->GameGuideContainer, false);
  SwitchLiveUi(false);
  isDisplayMessagesStage = true;
}

void GameplayDialogues_Master::HideDialogue() {
  // The continue button is shared, so a click that does not belong to a message opened by Show
  // must change nothing.
  if (!isDisplayMessagesStage) return;
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) {
    SetActive(ui->StoryContainer, false);
    SetActive(ui->ControllersGuideContainer, false);
    SetActive(ui->BlurBackground, false);
  }
  SwitchLiveUi(true);
  // The count starts over with each closed message, so the mechanic speaks again only after two
  // more losses.
  RacesLostCount = 0;
  isDisplayMessagesStage = false;
  if (Tutorial_Master* tutorials = Tutorial_Master::instance.get()) tutorials->isTutorialsStage = false;
}

}  // namespace velmora
