/*
 * Runs the message box and switches the few scene objects whose visibility follows state. Start
 * picks the log-in buttons for the platform, and Update polls the selection, the card hold and the
 * home menu. ShowMessage undoes an earlier grey-out, binds the row's buttons and remembers the
 * second one in second_, which GreyOutSecondButton then works on. The button handlers end the
 * message through CloseMessage, which hides objects but leaves second_ and greyed_ for the next
 * ShowMessage.
 */
#include "game/shell/ui/Shared_Ui_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/session/MapSession.h"

namespace velmora {

VELMORA_COMPONENT(Shared_Ui_Master);

void Shared_Ui_Master::Awake() {
  if (!instance) instance = this;
}

void Shared_Ui_Master::Start() {
  Check_Set_OS_Components();
  ActiveMenu = HomeMenu;
}

void Shared_Ui_Master::Update() {
  ActiveSelection = EventSystem::current ? EventSystem::current->currentSelectedGameObject() : nullptr;

  // A hold taken at 12.0 s is dropped by the first Update from about 12.1 s on.
  if (CardsSelectionIndx != 0 && Time::unscaledTime() - cardsSelectionHeldAt_ >= kCardsSelectionHold)
    CardsSelectionIndx = 0;
  HomeMenuActive = !MapSession::Running() && HomeMenu && HomeMenu->activeInHierarchy();
  // Without the header menu, the camera button is not switched either.
  if (HomeHeader_PlayerVisualDataMenu) {
    SetActive(HomeHeader_PlayerVisualDataMenu, HomeMenuActive);
    SetActive(FreelookCameraButton, HomeMenuActive);
  }

  if (ExcludeMultiplayerComponentsNow) {
    for (auto& obj : ExcludedMultiplayerComponents) SetActive(obj, false);
    ExcludeMultiplayerComponentsNow = false;
  }
}

void Shared_Ui_Master::Check_Set_OS_Components() {
  // During a map session the four buttons stay as they are, and so they do on a platform with
  // neither of the two names below.
  if (MapSession::Running()) return;
  const std::string platform = Application::platform();
  if (platform == "Android") {
    SetActive(Google_LogIn_Registration_FirstTime_Button, true);
    SetActive(Google_LogIn_Registration_Sync_Button, true);
    SetActive(Apple_LogIn_Registration_FirstTime_Button, false);
    SetActive(Apple_LogIn_Registration_Sync_Button, false);
    Log::Info("The application is running on an Android device.");
  } else if (platform == "IPhonePlayer") {
    SetActive(Google_LogIn_Registration_FirstTime_Button, false);
    SetActive(Google_LogIn_Registration_Sync_Button, false);
    SetActive(Apple_LogIn_Registration_FirstTime_Button, true);
    SetActive(Apple_LogIn_Registration_Sync_Button, true);
    Log::Info("The application is not running on an Android device.");
  }
}

void Shared_Ui_Master::ShowMessage(MessageButtons row, const std::string& text, std::function<void()> onFirst,
                                   std::function<void()> onSecond) {
  SetActive(BlurBackground, true);
  SetActive(MessageContainer, true);
  SetActive(Okay_Container, row == MessageButtons::Okay);
  SetActive(Yes_No_Container, row == MessageButtons::Yes_No);
  SetActive(Delete_Cancel_Container, row == MessageButtons::Delete_Cancel);
  if (MessagesText) MessagesText->text = text;

  // This comes before the binding because the new row may use the same button, which would
  // otherwise stay disabled.
  if (greyed_) {
    greyed_->interactable = true;
    if (auto* label = greyed_->gameObject()->GetComponentInChildren<Text>(true)) label->color = greyedLabel_;
    greyed_ = {};
  }
  Ref<Button> first, second;
  switch (row) {
    case MessageButtons::Okay: first = OkayButton; break;
    case MessageButtons::Yes_No: first = YesButton, second = NoButton; break;
    case MessageButtons::Delete_Cancel: first = DeleteButton, second = CancelButton; break;
  }
  // Empty for the Okay row, so GreyOutSecondButton does nothing there.
  second_ = second;
  Ref<Shared_Ui_Master> self(this);
  auto bind = [&](const Ref<Button>& button, std::function<void()> work) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // The box closes before the work runs, so work that shows another message leaves that one
    // open. With empty work the button just closes the box.
    button->onClick.AddListener([self, work = std::move(work)] {
      if (self) self->CloseMessage();
      if (work) work();
    });
  };
  bind(first, std::move(onFirst));
  bind(second, std::move(onSecond));
}

void Shared_Ui_Master::HoldCardsSelection() {
  CardsSelectionIndx = 1;
  cardsSelectionHeldAt_ = Time::unscaledTime();
}

void Shared_Ui_Master::GreyOutSecondButton(Color labelColor) {
  // A repeated call must stop here, or greyedLabel_ would save the grey as the colour to put back.
  if (!second_ || greyed_) return;
  second_->onClick.RemoveAllListeners();
  second_->interactable = false;
  if (auto* label = second_->gameObject()->GetComponentInChildren<Text>(true)) {
    greyedLabel_ = label->color;
    label->color = labelColor;
  }
  greyed_ = second_;
}

void Shared_Ui_Master::ShowNotice(const std::string& text) {
  SetActive(BlurBackground, true);
  SetActive(MessageContainer, true);
  // The rows are hidden in case this notice replaces a message that had buttons.
  SetActive(Okay_Container, false);
  SetActive(Yes_No_Container, false);
  SetActive(Delete_Cancel_Container, false);
  if (MessagesText) MessagesText->text = text;
}

void Shared_Ui_Master::CloseMessage() {
  SetActive(MessageContainer, false);
  SetActive(Okay_Container, false);
  SetActive(Yes_No_Container, false);
  SetActive(Delete_Cancel_Container, false);
  SetActive(BlurBackground, false);
}

}  // namespace velmora
