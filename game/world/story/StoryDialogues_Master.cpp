#include "game/world/story/StoryDialogues_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/cars/physics/CarController.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"

namespace velmora {

VELMORA_COMPONENT(StoryDialogues_Master);

namespace {
Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }
}  // namespace

void StoryDialogues_Master::Awake() {
  if (!instance) {
    instance = this;
    current = this;
  }
}

void StoryDialogues_Master::Start() {
  Invoke(kSetupDelay, [this] { setupStoryDialogueNow = true; });
}

// The end of a range runs before a new one is shown, so a range that an end event starts is not
// hidden again by the end of the one before it.
void StoryDialogues_Master::Update() {
  SetupStoryDialogue();
  DisableStoryDialogue();
  ActivateStoryDialogue();
}

void StoryDialogues_Master::Request(int first, int start, int end, bool holdCar) {
  StoryDialogueIndx = first;
  StoryDialogues_StartIndx = start;
  StoryDialogues_EndIndx = end;
  if (holdCar) checkCarUiComponents = true;
  activateStoryDialogueNow = true;
}

bool StoryDialogues_Master::IsAuthored(int first, int start, int end) const {
  const int pages = static_cast<int>(DialogueProfiles.size());
  return start >= 0 && start <= end && end < pages && first >= start && first <= end;
}

// The runner's one handler on the shared button; set up again, it replaces its own.
void StoryDialogues_Master::SetupStoryDialogue() {
  if (!setupStoryDialogueNow) return;
  Shared_Ui_Master* ui = Ui();
  if (ui && ui->DialogueContinueButton) {
    auto& click = ui->DialogueContinueButton->onClick;
    if (continueListener_ != 0) click.RemoveListener(continueListener_);
    Ref<StoryDialogues_Master> self(this);
    continueListener_ = click.AddListener([self] {
      if (self) self->StoryDialogues_GetNextStoryDialogue();
    });
  }
  setupStoryDialogueNow = false;
}

void StoryDialogues_Master::ActivateStoryDialogue() {
  if (!activateStoryDialogueNow) return;
  activateStoryDialogueNow = false;
  const int p = StoryDialogueIndx;
  if (!IsAuthored(p, StoryDialogues_StartIndx, StoryDialogues_EndIndx)) {
    Log::Error("dialogue pages ", StoryDialogues_StartIndx, "..", StoryDialogues_EndIndx, " from ", p,
               " are not among the scene's ", DialogueProfiles.size(), " pages; nothing shown");
    return;
  }
  const DialogueProfile& page = DialogueProfiles[static_cast<size_t>(p)];
  Shared_Ui_Master* ui = Ui();
  if (ui) {
    if (page.isWithBlur) SetActive(ui->BlurBackground, true);
    if (page.isDialogue) {
      SetActive(ui->GameGuideContainer, false);
      SetActive(ui->StoryContainer, true);
      isGameDialogeActive = true;
      isGameGuideActive = false;
    }
    if (page.isGuide) {
      SetActive(ui->StoryContainer, false);
      SetActive(ui->GameGuideContainer, true);
      isGameDialogeActive = false;
      isGameGuideActive = true;
    }
  }
  if (checkCarUiComponents) HoldCar();
  for (const Ref<GameObject>& o : page.Hide_Components) SetActive(o, false);
  ShowPage(page.Character, page.CharacterName, page.CharacterDialogue);
  rangeUp_ = true;
}

// A press while the next page is still on its way, or with no range up, does nothing, so one
// press never skips a page or ends a range twice.
void StoryDialogues_Master::StoryDialogues_GetNextStoryDialogue() {
  if (!rangeUp_ || activateStoryDialogueNow) return;
  if (StoryDialogueIndx < StoryDialogues_EndIndx) {
    ++StoryDialogueIndx;
    activateStoryDialogueNow = true;
    return;
  }
  rangeUp_ = false;
  endingPage_ = StoryDialogueIndx;
  isGameDialogeActive = false;
  isGameGuideActive = false;
  disableStoryDialogueNow = true;
}

void StoryDialogues_Master::DisableStoryDialogue() {
  if (!disableStoryDialogueNow) return;
  disableStoryDialogueNow = false;
  const int p = endingPage_ >= 0 ? endingPage_ : StoryDialogueIndx;
  endingPage_ = -1;
  const DialogueProfile* page =
      p >= 0 && p < static_cast<int>(DialogueProfiles.size()) ? &DialogueProfiles[static_cast<size_t>(p)] : nullptr;
  if (page) {
    for (const Ref<GameObject>& o : page->Hide_Components) SetActive(o, false);
    for (const Ref<GameObject>& o : page->Show_Components) SetActive(o, true);
  }
  EndShowing();
  if (Tutorial_Master* tutorial = Tutorial_Master::instance.get()) tutorial->isTutorialsStage = false;
  if (page) page->storyEvent.Invoke();
}

void StoryDialogues_Master::CloseRange() {
  rangeUp_ = false;
  activateStoryDialogueNow = disableStoryDialogueNow = false;
  endingPage_ = -1;
  isGameDialogeActive = isGameGuideActive = false;
  EndShowing();
}

// Both boxes and the blur away, a held car given back, the hold option spent.
void StoryDialogues_Master::EndShowing() {
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->BlurBackground, false);
    SetActive(ui->StoryContainer, false);
    SetActive(ui->GameGuideContainer, false);
  }
  if (heldCar_) GiveCarBack();
  checkCarUiComponents = false;
}

// Held: no driver input, handbrake on, until the range ends; the same car is given back even
// when another has been switched in meanwhile.
void StoryDialogues_Master::HoldCar() {
  Gameplay_Master* driver = Gameplay_Master::instance.get();
  GameObject* car = driver ? driver->Player.get() : nullptr;
  if (!car || heldCar_.get() == car) return;
  auto* controller = car->GetComponentInChildren<CarController>(true);
  if (!controller) return;
  controller->AiInput = true;
  controller->_ThrottleAxis = controller->_ThrottleAndBrakeAxis = controller->_BrakeAxis = 0.0f;
  controller->_SteerAxis = 0.0f;
  controller->_HandbrakeAxis = 1.0f;
  heldCar_ = car;
}

void StoryDialogues_Master::GiveCarBack() {
  if (Shared_Ui_Master* ui = Ui()) {
    SetActive(ui->PointsCollectorContainer, true);
    SetActive(ui->HUDContainer, true);
  }
  if (Settings_Master* settings = Settings_Master::instance.get()) settings->Fetch_ControlsSettings = true;
  if (auto* controller = heldCar_->GetComponentInChildren<CarController>(true)) {
    controller->AiInput = false;
    controller->_ThrottleAxis = 0.0f;
    controller->_HandbrakeAxis = 0.0f;
  }
  heldCar_ = nullptr;
}

}  // namespace velmora
