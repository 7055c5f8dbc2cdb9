#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A place's icon on the minimap, with the pulse that points the player at it.
class Billboard_MinimapIcon_RectTransform : public Component {
 public:
  static constexpr float kSmallest = 0.65f;

  float ObjectScale = 1.0f;
  float ScalingFactor = 0.275f;  // share of the remaining way covered per frame
  bool SetupHighlighting = false;
  int SetupHighlightingIndx = 0;  // 1 while a pulse runs
  bool ActivateHighlighting = false;
  bool ScaleDown = false;
  bool ScaleUp = false;
  bool DisableHighlighting = false;
  VELMORA_FIELDS(Billboard_MinimapIcon_RectTransform, ObjectScale, ScalingFactor, SetupHighlighting,
                 SetupHighlightingIndx, ActivateHighlighting, ScaleDown, ScaleUp, DisableHighlighting)

  // Starts a fresh pulse, also over one that runs or a stop not yet taken.
  void Highlight();

  void Update() override;

 private:
  void MinimapIcon_Highlighting();
};

}  // namespace velmora
