#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Image.h"

namespace velmora {

// A frame that fills up, then a bar that fills up, each in about a second.
class Card_FrameBar_Ref : public Component {
 public:
  Ref<Image> fillBar;
  Ref<Image> fillFrame;
  float fillBarValue = 0.0f;
  float fillFrameValue = 0.0f;
  bool fillFrameNow = false;
  bool fillBarNow = false;
  bool filled = false;
  VELMORA_FIELDS(Card_FrameBar_Ref, fillBar, fillFrame, fillBarValue, fillFrameValue, fillFrameNow, fillBarNow,
                 filled)

  void Update() override;
};

}  // namespace velmora
