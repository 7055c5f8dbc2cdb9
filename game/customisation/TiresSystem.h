#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// Garage shop screen: its initialise request.
class TiresSystem : public Component {
 public:
  static inline Ref<TiresSystem> instance;

  bool Initialize = false;

  VELMORA_FIELDS(TiresSystem, Initialize)

  void Awake() override;
};

}  // namespace velmora
