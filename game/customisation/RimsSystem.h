#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// Garage shop screen: its initialise request.
class RimsSystem : public Component {
 public:
  static inline Ref<RimsSystem> instance;

  bool Initialize = false;

  VELMORA_FIELDS(RimsSystem, Initialize)

  void Awake() override;
};

}  // namespace velmora
