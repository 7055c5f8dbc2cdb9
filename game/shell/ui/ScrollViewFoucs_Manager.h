/*
 * Holds the tabs, their focus points and the state of the slide between them. Tabs and FoucsPoints
 * are matched by index, so tab 2 slides to FoucsPoints[2].
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ui/ListCard.h"

namespace velmora {

// Slides a row of tabs so that the chosen tab's focus point comes into view.
class ScrollViewFoucs_Manager : public Component {
 public:
  Ref<RectTransform> ScrollViewContent;
  std::vector<Ref<ListCard>> Tabs;
  std::vector<Ref<RectTransform>> FoucsPoints;
  // The focus point's x, not the content's: a point at 300 puts the content's goal at -300.
  float targetedPosition = 0.0f;
  // The content's x during a slide, reloaded from the content at each accepted click.
  float newPosition = 0.0f;
  bool SetupTabs = false;
  bool SetFoucsPointNow = false;
  // The last accepted choice; while it is empty, clicks do nothing.
  Ref<GameObject> OldButton;
  Ref<GameObject> activeButton;
  int CurrentFocusedSelectionIndx = 0;
  VELMORA_FIELDS(ScrollViewFoucs_Manager, ScrollViewContent, Tabs, FoucsPoints, targetedPosition, newPosition,
                 SetupTabs, SetFoucsPointNow, OldButton, activeButton, CurrentFocusedSelectionIndx)

  void Start() override;
  void Update() override;

 private:
  void TabClicked();
  float FocusPosition(int i) const;
};

}  // namespace velmora
