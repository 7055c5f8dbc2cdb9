/*
 * Turns pointer events and the EventSystem's selection into the look of a menu button. The pointer
 * handlers only record flags; Update reads them, works out whether this button or a peer is
 * selected, and runs a handler for each enabled mode. Buttons of a group do not call each other:
 * they meet through the selected object and the shared isButtonChecked flag of
 * General_Controllers_Master, which a newly selected button raises and its peers answer by
 * dropping their highlight. Start has to run first, since it requests the setup that opens Update.
 */
#include "game/shell/ui/ButtonSwitcher.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/shell/ui/cards/Markers.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/session/HomeSession.h"

namespace velmora {

VELMORA_COMPONENT(ButtonSwitcher);

namespace {
// The pointer to member picks which theme colour to read; white stands in while no theme master
// exists.
Color Theme(Color GameThemes_Master::*c) {
  return GameThemes_Master::instance ? GameThemes_Master::instance.get()->*c : Color::white();
}
void SetButtonChecked(bool on) {
  if (General_Controllers_Master::instance) General_Controllers_Master::instance->isButtonChecked = on;
}
// Reads as false without a controllers master, so peers then deselect only through the branches
// that need no shared flag.
bool ButtonChecked() {
  return General_Controllers_Master::instance && General_Controllers_Master::instance->isButtonChecked;
}
// The finger state of the on-screen driving button on the same object, read by field name so
// the menus need not know the driving controls.
bool FingerDown(const GameObject* o) {
  // A missing component, type or field, or a value that is not a boolean, counts as not pressed.
  Component* c = o->GetComponentByName("MobileButton_Master");
  const ComponentType* type = c ? ComponentRegistry::Find("MobileButton_Master") : nullptr;
  const reflect::FieldInfo* field = type ? type->FindField("isPressed") : nullptr;
  if (!field) return false;
  reflect::Json v = field->get(c);
  return v.is_boolean() && v.get<bool>();
}
}  // namespace

void ButtonSwitcher::Start() { Setup = true; }

void ButtonSwitcher::OnEnable() {
  // Clears disableBySystem only when OnDisable set the index to 1, so a flag raised by other code
  // while the index is 0 outlives an enable.
  if (OnEnable_OnDisable_disableSelectionIndx == 1) {
    disableBySystem = false;
    OnEnable_OnDisable_disableSelectionIndx = 0;
  }
}

void ButtonSwitcher::OnDisable() {
  if (OnEnable_OnDisable_disableSelectionIndx == 0) {
    disableBySystem = true;
    OnEnable_OnDisable_disableSelectionIndx = 1;
  }
}

void ButtonSwitcher::SetScrollingOfParent(bool on) {
  // Without a scroll view above the button this does nothing.
  if (DontDisableScrollRectOnSelect) return;
  if (ScrollRect* s = gameObject()->GetComponentInParent<ScrollRect>()) s->SetEnabled(on);
}

void ButtonSwitcher::OnPointerDown(const PointerEventData&) {
  if (isOneSelection || isUnderlinedSelection) {
    // Drops the earlier hold, so a new one has to come from PressConfirmation or a manual request.
    isButtonOnHold = false;
    isPressed = true;
    // Stops the parent list from scrolling while the finger is down; OnPointerUp turns it back on.
    SetScrollingOfParent(false);
  }
  if (isDebugSelection) isPressed = true;
  isPressing = true;
}

void ButtonSwitcher::OnPointerUp(const PointerEventData&) {
  if (isOneSelection || isUnderlinedSelection) {
    isChecked = true;
    SetScrollingOfParent(true);
  }
  if (isDebugSelection) isPressed = false;
  isPressing = false;
  // A release also opens Update's gate, even if it was closed until then.
  ButtonSwitcher_ManagerActive = true;
}

void ButtonSwitcher::OnPointerEnter(const PointerEventData&) { objectName = gameObject()->name; }
void ButtonSwitcher::OnPointerExit(const PointerEventData&) { objectName = ""; }

void ButtonSwitcher::OnScrollMove() {
  isScrolling = true;
  Invoke(0.5f, [this] { isScrolling = false; });
}

void ButtonSwitcher::RaiseWait(float seconds) {
  // The callback captures nothing and looks the controllers master up when it fires, so it does
  // not depend on this button's later state.
  Invoke(seconds, [] { SetButtonChecked(true); });
}

void ButtonSwitcher::ReleaseWait(float seconds) {
  Invoke(seconds, [] { SetButtonChecked(false); });
}

void ButtonSwitcher::SetupStep() {
  if (isCardSelection) {
    // Keeps the frame's sprite from the scene as the unselected look, before a selection replaces
    // it.
    if (auto* frame = gameObject()->GetComponentInChildren<Card_Selection_Ref>(true))
      if (auto* img = frame->gameObject()->GetComponent<Image>()) activeSprite = img->sprite;
  } else if (isColorHighlightedSelection && !isUnderlinedSelection && !isOneSelection) {
    // Here the button is its own highlight. Underlined and one-of-group buttons keep the Highlight
    // and Text assigned to them.
    Highlight = gameObject();
    Text = gameObject()->GetComponentInChildren<velmora::Text>(true);
  }
  ButtonSwitcher_ManagerActive = true;
  Setup = false;
}

void ButtonSwitcher::Update() {
  if (Setup) SetupStep();
  if (!ButtonSwitcher_ManagerActive) return;
  GameObject* s = EventSystem::current ? EventSystem::current->currentSelectedGameObject() : nullptr;
  selectedObject = s;
  const bool isThis = s == gameObject();
  ButtonSwitcher* other = s && !isThis ? s->GetComponent<ButtonSwitcher>() : nullptr;
  // Tags are compared as plain strings, so two buttons with empty tags are peers as well. With
  // nothing selected, or an object without a ButtonSwitcher, both isThis and isPeer are false and
  // the group keeps its present selection.
  const bool isPeer = other && other->OptionTag == OptionTag;

  // Runs before the modes so that a hold it grants can select the button in the same frame.
  PressConfirmation(s);
  if (isCardSelection) CardMode(s, isThis, isPeer);
  if (isUnderlinedSelection) UnderlineMode(isThis, isPeer);
  if (isOneSelection) OneSelectionMode(isThis, isPeer);
  if (isColorHighlightedSelection) ColorHighlightMode(isThis, isPeer);
  if (isPressSelection) PressedLookMode();
}

void ButtonSwitcher::PressConfirmation(GameObject* s) {
  // Confirms a press once it was released and the pointer is still over the object whose name the
  // selection bears. The shared flag is then scheduled to rise after 0.035 s and fall after 0.065
  // s. When the names differ, for instance because leaving the button emptied objectName, the
  // press is forgotten instead.
  if (s && isPressed && isChecked && objectName == s->name) {
    RaiseWait(0.035f);
    ReleaseWait(0.065f);
    isButtonOnHold = true;
  } else if (isPressed && isChecked && s && s->name != objectName) {
    isPressed = false;
    isChecked = false;
  }
}

void ButtonSwitcher::SetFrameSprite(const std::string& sprite) {
  if (auto* frame = gameObject()->GetComponentInChildren<Card_Selection_Ref>(true))
    if (auto* img = frame->gameObject()->GetComponent<Image>()) img->sprite = sprite;
}

void ButtonSwitcher::CardMode(GameObject* s, bool isThis, bool isPeer) {
  if (isEventSystemSelection) {
    if (OptionManualSelection && !isOptionSelected) {
      // Moves the EventSystem's selection as well, so the peers find a new selected object in
      // their own Update and restore their frames.
      if (EventSystem::current) EventSystem::current->SetSelectedGameObject(gameObject());
      SetFrameSprite(newSprite);
      OptionManualSelection = false;
      isOptionSelected = true;
    }
    Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
    // A selection through the EventSystem waits until CardsSelectionIndx is 0; without a
    // Shared_Ui_Master there is no such wait.
    if (isThis && !isOptionSelected && (!ui || ui->CardsSelectionIndx == 0)) {
      SetFrameSprite(newSprite);
      if (ui) ui->HoldCardsSelection();
      isOptionSelected = true;
    } else if (isPeer && isOptionSelected) {
      SetFrameSprite(activeSprite);
      isOptionSelected = false;
    }
    return;
  }
  // Cards outside the EventSystem's selection change only through the two manual flags. Select is
  // handled before disable, so with both raised the card ends unselected.
  if (OptionManualSelection && !isOptionSelected) {
    SetFrameSprite(newSprite);
    isOptionSelected = true;
  }
  // Dropped even if the card was already selected, so no old request is left to fire later.
  OptionManualSelection = false;
  if (OptionManualDisable && isOptionSelected) {
    SetFrameSprite(activeSprite);
    isOptionSelected = false;
  }
  OptionManualDisable = false;
}

void ButtonSwitcher::UnderlineMode(bool isThis, bool isPeer) {
  auto shown = [&] { return Highlight && Highlight->activeSelf(); };
  auto show = [&](bool on) {
    if (Highlight) Highlight->SetActive(on);
  };
  if (OptionManualSelection && !isOptionSelected) {
    // Only grants the hold and schedules the shared flag. The highlight appears in the branch
    // below, once the EventSystem has this button selected.
    RaiseWait(0.01f);
    OptionManualSelection = false;
    isButtonOnHold = true;
  }
  if (OptionManualDisable) {
    if (shown()) {
      show(false);
      isButtonOnHold = false;
      isOptionSelected = false;
    }
    OptionManualDisable = false;
  }
  if (isButtonOnHold && isThis && !isOptionSelected) {
    show(true);
    SetButtonChecked(true);
    isOptionSelected = true;
  } else if (ButtonChecked() && isPeer) {
    show(false);
    ReleaseWait(0.0125f);
    isButtonOnHold = false;
    isOptionSelected = false;
  } else if (!isButtonOnHold && isPeer && shown()) {
    show(false);
    isOptionSelected = false;
  }
}

void ButtonSwitcher::SetHighlightSprite(const std::string& sprite) {
  if (Highlight)
    if (auto* img = Highlight->GetComponent<Image>()) img->sprite = sprite;
}

void ButtonSwitcher::SetHighlightColor(const Color& c) {
  if (Highlight)
    if (auto* img = Highlight->GetComponent<Image>()) img->color = c;
}

// One-of-group buttons show activeSprite when selected and newSprite when not, the reverse of
// cards and pressed icons. Without a theme master only the sprite changes.
void ButtonSwitcher::OneSelectionLook(bool selected) {
  GameThemes_Master* themes = GameThemes_Master::instance.get();
  SetHighlightSprite(selected ? activeSprite : newSprite);
  if (themes)
    SetHighlightColor(themes->Palette(selected ? isOneSelection_Sprite_EnableColorIndx
                                               : isOneSelection_Sprite_DisableColorIndx));
  if (isChangeTextColor && Text && themes)
    Text->color = selected ? themes->Palette(isOneSelection_Text_EnableColorIndx) : themes->GrayColor_Disable;
}

void ButtonSwitcher::OneSelectionMode(bool isThis, bool isPeer) {
  if (OptionManualSelection && !isOptionSelected) {
    OneSelectionLook(true);
    RaiseWait(0.01f);
    OptionManualSelection = false;
    // The hold keeps the last branch from undoing this look while the EventSystem still points at
    // a peer.
    isButtonOnHold = true;
    isOptionSelected = true;
  }
  if (OptionManualDisable) {
    OneSelectionLook(false);
    isButtonOnHold = false;
    OptionManualDisable = false;
    isOptionSelected = false;
  }
  if (isButtonOnHold && isThis && !isOptionSelected) {
    OneSelectionLook(true);
    SetButtonChecked(true);
    isOptionSelected = true;
  } else if (ButtonChecked() && isPeer) {
    OneSelectionLook(false);
    ReleaseWait(0.0125f);
    isButtonOnHold = false;
    isOptionSelected = false;
  } else if (!isButtonOnHold && isPeer) {
    OneSelectionLook(false);
    isOptionSelected = false;
  }
}

void ButtonSwitcher::ColorHighlightMode(bool isThis, bool isPeer) {
  // The highlight is coloured only in a running home session; isOptionSelected is tracked either
  // way.
  const bool home = HomeSession::Running();
  if (OptionManualSelection && !isOptionSelected) {
    if (home) SetHighlightColor(Theme(&GameThemes_Master::ThemeColor));
    if (Text) Text->color = Color(1, 1, 1, 1);
    OptionManualSelection = false;
    isOptionSelected = true;
  }
  if (isThis && !isOptionSelected) {
    if (home) {
      SetHighlightColor(Theme(&GameThemes_Master::ThemeColor));
      if (Text) Text->color = Theme(&GameThemes_Master::GrayColor_Disable);
    }
    isOptionSelected = true;
  } else if (isPeer) {
    if (home) SetHighlightColor(Theme(&GameThemes_Master::GrayColor_Disable));
    if (Text) Text->color = Theme(&GameThemes_Master::WhiteColor);
    isOptionSelected = false;
  }
}

void ButtonSwitcher::PressedLookMode() {
  const Color on = Theme(&GameThemes_Master::WhiteColor);
  const Color off = Theme(&GameThemes_Master::GrayColor_Disable_Transparent);
  if (KeepIconOnPress) {
    // Applies a look once per change instead of each frame. An enable sets the indices to 1 and 0,
    // so a second enable has no effect until a disable swaps them back. If both requests wait
    // while both indices are 0, the enable wins and clears the two flags.
    auto follow = [&](auto apply) {
      if (enableBySystem && enableSelectionIndx == 0) {
        apply(true);
        enableBySystem = disableBySystem = false;
        disableSelectionIndx = 0;
        enableSelectionIndx = 1;
      }
      if (disableBySystem && disableSelectionIndx == 0) {
        apply(false);
        enableBySystem = disableBySystem = false;
        disableSelectionIndx = 1;
        enableSelectionIndx = 0;
      }
    };
    if (changeIconOnPress) follow([&](bool enabled) { SetHighlightSprite(enabled ? newSprite : activeSprite); });
    if (changeColorOnPress) follow([&](bool enabled) { SetHighlightColor(enabled ? on : off); });
    return;
  }
  // Without KeepIconOnPress the look is polled each frame from the driving button, and
  // disableBySystem forces the released look.
  const bool pressed = FingerDown(gameObject()) && !disableBySystem;
  if (changeIconOnPress) SetHighlightSprite(pressed ? newSprite : activeSprite);
  if (changeColorOnPress) SetHighlightColor(pressed ? on : off);
}

}  // namespace velmora
