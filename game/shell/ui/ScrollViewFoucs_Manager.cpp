/*
 * Turns a click on a tab into a short slide of the content. The first Update after Start numbers
 * the tabs and adds the click listeners; TabClicked then sets the goal, and later Updates move the
 * content while SetFoucsPointNow is set.
 */
#include "game/shell/ui/ScrollViewFoucs_Manager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace velmora {

VELMORA_COMPONENT(ScrollViewFoucs_Manager);

void ScrollViewFoucs_Manager::Start() {
  if (ScrollViewContent) ScrollViewContent->anchoredPosition.x = -400.0f;
  SetupTabs = true;
}

float ScrollViewFoucs_Manager::FocusPosition(int i) const {
  if (i < 0 || i >= static_cast<int>(FoucsPoints.size()) || !FoucsPoints[i]) return 0.0f;
  // Measured inside the content when there is one, so the result can be negated into a content
  // offset.
  return ScrollViewContent ? FoucsPoints[i]->PositionIn(*ScrollViewContent).x : FoucsPoints[i]->anchoredPosition.x;
}

void ScrollViewFoucs_Manager::Update() {
  if (SetupTabs) {
    for (size_t i = 0; i < Tabs.size(); ++i) {
      ListCard* tab = Tabs[i].get();
      if (!tab) continue;
      tab->indx = static_cast<int>(i);
      // The listener holds a Ref and tests it, so a click does not call into a component that is
      // gone.
      if (Button* b = tab->gameObject()->GetComponentInChildren<Button>(true))
        b->onClick.AddListener([self = Ref<ScrollViewFoucs_Manager>(this)] {
          if (self) self->TabClicked();
        });
    }
    targetedPosition = FocusPosition(0);
    OldButton = !FoucsPoints.empty() && FoucsPoints[0] ? FoucsPoints[0]->gameObject() : nullptr;
    SetupTabs = false;
  }
  if (SetFoucsPointNow && ScrollViewContent) {
    // Each Update covers 2.5% of the gap left: from 0 towards -400 the first steps give -10 and
    // then -19.75.
    newPosition += (-targetedPosition - newPosition) * 0.025f;
    ScrollViewContent->anchoredPosition.x = newPosition;
  }
}

void ScrollViewFoucs_Manager::TabClicked() {
  activeButton = EventSystem::current ? EventSystem::current->currentSelectedGameObject() : nullptr;
  GameObject* active = activeButton.get();
  ListCard* tab = active ? active->GetComponentInParent<ListCard>() : nullptr;
  if (!active || !tab || !OldButton || OldButton.get() == active) return;
  CurrentFocusedSelectionIndx = tab->indx;
  // Start from where the content stands now, or the slide would jump to the end of the previous
  // one.
  newPosition = ScrollViewContent ? ScrollViewContent->anchoredPosition.x : 0.0f;
  targetedPosition = FocusPosition(tab->indx);
  SetFoucsPointNow = true;
  Ref<GameObject> chosen = activeButton;
  // OldButton changes 0.1 s later; from then on, clicking the same button again is ignored.
  Invoke(0.1f, [this, chosen] { OldButton = chosen; });
  Invoke(0.6f, [this] { SetFoucsPointNow = false; });
}

}  // namespace velmora
