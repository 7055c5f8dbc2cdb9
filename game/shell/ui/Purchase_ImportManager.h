#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/Markers.h"

namespace velmora {

// A purchase card that finds its brand and price labels for the screens that fill it.
class Purchase_ImportManager : public Component {
 public:
  Ref<BrandTextInfo_Ref> _BrandText;
  Ref<PriceTextInfo_Ref> _PriceText;
  Ref<Text> BrandText;
  Ref<Text> PriceText;
  bool Ready = false;
  bool Setup = false;
  VELMORA_FIELDS(Purchase_ImportManager, Ready, Setup)

  void Start() override { Setup = true; }
  void Update() override;
};

}  // namespace velmora
