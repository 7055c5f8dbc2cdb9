#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// Garage shop screen: its initialise request.
class SkinsSystem : public Component {
 public:
  static inline Ref<SkinsSystem> instance;

  bool Initialize = false;

  VELMORA_FIELDS(SkinsSystem, Initialize)

  void Awake() override;
};

}  // namespace velmora
