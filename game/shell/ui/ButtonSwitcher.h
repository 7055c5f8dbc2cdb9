/*
 * Holds the state of a button as plain flags that pointer events, requests and Update pass to one
 * another. The selection kinds are separate switches, and Update runs the handler of each one that
 * is on. A selection is requested by raising OptionManualSelection or OptionManualDisable, which a
 * handler consumes in a later Update, so the look does not change at the moment of the request.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace velmora {

// The selection, hold and press look of a menu button, tab, card or on-screen driving button.
// Buttons with the same OptionTag form a group in which one is selected at a time.
class ButtonSwitcher : public Component, public PointerHandler {
 public:
  bool isPressing = false;
  bool isScrolling = false;
  // For underlined and one-of-group buttons this outlasts the release, until PressConfirmation
  // finds that the pointer and the selection disagree. With isDebugSelection it is cleared on
  // release.
  bool isPressed = false;
  bool isChecked = false;
  bool isPointerActive = false;
  bool isButtonActivated = false;
  // Set by a confirmed press or a manual request; underlined and one-of-group buttons need it
  // before the EventSystem's selection can highlight them.
  bool isButtonOnHold = false;
  // This button's own name while the pointer is over it, empty after the pointer leaves.
  std::string objectName;
  std::string OptionTag;
  bool DontDisableScrollRectOnSelect = false;
  bool isScrollSelection = false;
  bool isOneSelection_DontUseEventSystemSelection = false;
  bool isDebugSelection = false;
  bool isCardSelection = false;
  // Used by cards: when false, a card ignores the EventSystem and obeys only the manual flags.
  bool isEventSystemSelection = false;
  bool isUnderlinedSelection = false;
  bool isOneSelection = false;
  int isOneSelection_Sprite_EnableColorIndx = 0;
  int isOneSelection_Sprite_DisableColorIndx = 0;
  int isOneSelection_Text_EnableColorIndx = 0;
  int isOneSelection_Text_DisableColorIndx = 0;
  bool isColorHighlightedSelection = false;
  bool isPressSelection = false;
  bool KeepIconOnPress = false;
  bool changeColorOnPress = false;
  bool changeIconOnPress = false;
  bool disableBySystem = false;
  bool enableBySystem = false;
  // 0 while the next OnDisable may raise disableBySystem, 1 until the following OnEnable clears
  // it.
  int OnEnable_OnDisable_disableSelectionIndx = 0;
  // With enableSelectionIndx, remembers the last look applied under KeepIconOnPress; the side at 1
  // is the one in force.
  int disableSelectionIndx = 0;
  int enableSelectionIndx = 0;
  bool OptionManualSelection = false;
  bool OptionManualDisable = false;
  bool isOptionSelected = false;
  bool isChangeTextColor = false;
  Ref<GameObject> PointerObject;
  Ref<GameObject> selectedObject;
  Ref<GameObject> Highlight;
  // The unselected or released sprite of cards and pressed icons, but the selected one of
  // one-of-group buttons; newSprite is its counterpart in each case.
  std::string activeSprite;
  std::string newSprite;
  Ref<velmora::Text> Text;
  // Update does nothing but the setup while this is false; SetupStep and a pointer release raise
  // it.
  bool ButtonSwitcher_ManagerActive = false;
  bool Setup = false;

  VELMORA_FIELDS(ButtonSwitcher, isPressing, isScrolling, isPressed, isChecked, isPointerActive, isButtonActivated,
                 isButtonOnHold, objectName, OptionTag, DontDisableScrollRectOnSelect, isScrollSelection,
                 isOneSelection_DontUseEventSystemSelection, isDebugSelection, isCardSelection,
                 isEventSystemSelection, isUnderlinedSelection, isOneSelection, isOneSelection_Sprite_EnableColorIndx,
                 isOneSelection_Sprite_DisableColorIndx, isOneSelection_Text_EnableColorIndx,
                 isOneSelection_Text_DisableColorIndx, isColorHighlightedSelection, isPressSelection,
                 KeepIconOnPress, changeColorOnPress, changeIconOnPress, disableBySystem, enableBySystem,
                 OnEnable_OnDisable_disableSelectionIndx, disableSelectionIndx, enableSelectionIndx,
                 OptionManualSelection, OptionManualDisable, isOptionSelected, isChangeTextColor, PointerObject,
                 selectedObject, Highlight, activeSprite, newSprite, Text, ButtonSwitcher_ManagerActive, Setup)
  VELMORA_ACTIONS(ButtonSwitcher, OnScrollMove)

  // Bound to a scroll view's value change.
  void OnScrollMove();

  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void OnPointerEnter(const PointerEventData&) override;
  void OnPointerExit(const PointerEventData&) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void SetupStep();
  void PressConfirmation(GameObject* s);
  void CardMode(GameObject* s, bool isThis, bool isPeer);
  void UnderlineMode(bool isThis, bool isPeer);
  void OneSelectionMode(bool isThis, bool isPeer);
  void ColorHighlightMode(bool isThis, bool isPeer);
  void PressedLookMode();
  void SetScrollingOfParent(bool on);
  void RaiseWait(float seconds);
  void ReleaseWait(float seconds);
  void OneSelectionLook(bool selected);
  void SetHighlightSprite(const std::string& sprite);
  void SetHighlightColor(const Color& c);
  void SetFrameSprite(const std::string& sprite);
};

}  // namespace velmora
