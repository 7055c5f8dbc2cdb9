#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Text.h"

namespace velmora {

// The frame-rate label, refreshed every 0.055 s; the quality page shows or hides it by its
// colour's alpha.
class FPSGetter : public Component {
 public:
  static inline Ref<FPSGetter> instance;

  Ref<Text> fpsText;
  float fpsInterval = 0.055f;
  float timer = 0.0f;
  VELMORA_FIELDS(FPSGetter, fpsInterval)

  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace velmora
