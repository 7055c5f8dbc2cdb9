#include "game/world/station/GameplayGasStation_Master.h"

#include "game/cars/mechanics/Car_Gas.h"
#include "game/customisation/CarTiresData.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/saves/Wallet.h"
#include "game/world/minimap/Billboard_MinimapIcon_RectTransform.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "game/world/story/Objectives_Master.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/world/points/PlayerPointsCollector_Master.h"

namespace velmora {

// ---- The gas-station lesson of the map's chain.

bool GameplayGasStation_Master::InLesson() {
  auto* t = Tutorial_Master::instance.get();
  return t && t->isGasStationTutorial;
}

// Moves the lesson on when it stands at from; the chain then shows the new step.
bool GameplayGasStation_Master::LessonStep(int from, int to) {
  auto* t = Tutorial_Master::instance.get();
  if (!t || !t->isGasStationTutorial || t->GameplayTutorialsIndx != from) return false;
  t->GameplayTutorialsIndx = to;
  t->newTutorialActive = 1;
  t->GarageTutorialsIndx = 0;
  t->checkTutorialsList = true;
  return true;
}

// The button of the lesson's step leads to this screen's next step only.
void GameplayGasStation_Master::BindLessonButton(size_t step, std::function<void()> next) {
  auto* t = Tutorial_Master::instance.get();
  if (!t || t->Tutorials.size() <= step || !t->Tutorials[step].TutorialButton) return;
  if (auto* b = t->Tutorials[step].TutorialButton->GetComponent<Button>()) {
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(std::move(next));
  }
}

void GameplayGasStation_Master::Tutorial_ActivateGasStation_ChangeTiresPack_NewTutorial() { LessonStep(4, 5); }

// Leaving the station ends the lesson: two skill points pending, the car's systems back on and a
// full tank, the next objective shown, the progress saved.
void GameplayGasStation_Master::Tutorial_ActivateGasStation_Back_NewTutorial() {
  auto* t = Tutorial_Master::instance.get();
  if (!LessonStep(7, 8)) return;
  Wallet::Post({.skillsPoints = kLessonSkillsPoints});
  if (auto* points = PlayerPointsCollector_Master::instance.get()) points->TotalSkillPoints = 0;
  PlayerPointsCollector_Master::SwitchPoints(true);
  if (Player) {
    if (auto* skills = Player->GetComponentInChildren<Car_Skills>(true)) skills->Enable_CarsSkills = true;
    if (Car_Gas* gas = CarGas()) gas->enableGasUsage = true;
    if (CarTiresData* tyres = Tyres()) tyres->enableTiresUsage = true;
  }
  // The station's minimap icon stops pulsing once the car is on its way.
  Invoke(kHighlightEndDelay, [] {
    if (MinimapIndicators_Master* minimap = MinimapIndicators_Master::instance.get())
      if (auto* icon = minimap->FirstFixedPlaceIcon()) icon->DisableHighlighting = true;
  });
  if (t->Tutorials.size() > 8) {
    Objectives_Master::Show(t->Tutorials[8].ObjectiveMessage);
    SetActive(t->Tutorials[8].TutorialObjectToDisable_1, false);
    SetActive(t->Tutorials[8].TutorialObjectToDisable_2, false);
    SetActive(t->Tutorials[8].TutorialObjectToDisable_3, false);
  }
  SetActive(t->tutorialVisualDataContainer, false);
  t->isGasStationTutorial = false;
  t->Tutorial_SaveNow = true;
  t->checkTutorialsList = true;
}

// A skip at any step fills the tank and ends the lesson a second later.
void GameplayGasStation_Master::Skip_GasStationTutorial() {
  auto* t = Tutorial_Master::instance.get();
  if (!t || !t->isGasStationTutorial) return;
  if (Car_Gas* gas = CarGas()) {
    gas->GasTank = gas->BaseGasTank;
    gas->OnFuelFreezing = false;
    GasTank = static_cast<int>(gas->GasTank);
    CheckGasPercentageNow = true;
  }
  if (Shared_Ui_Master* ui = Shared_Ui_Master::instance.get()) {
    SetActive(ui->BlurBackground, false);
    if (ui->DialogueSkipButton) ui->DialogueSkipButton->gameObject()->SetActive(false);
    SetActive(ui->StoryContainer, false);
    SetActive(ui->GameGuideContainer, false);
  }
  // The lesson's pages end with it, without their end events.
  if (StoryDialogues_Master* runner = StoryDialogues_Master::instance.get()) runner->CloseRange();
  t->isTutorialsStage = false;
  t->GameplayTutorialsIndx = 7;
  Invoke(1.0f, [this] { Tutorial_ActivateGasStation_Back_NewTutorial(); });
}

}  // namespace velmora
