#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Hands the foliage quality to the map's instanced scatter: its draw distance is scaled by the
// chosen foliage value.
class Instancing_Master : public Component {
 public:
  static inline Ref<Instancing_Master> instance;

  float setLoadAdjustmentsValue = 1.0f;
  bool setLoadAdjustments = false;
  VELMORA_FIELDS(Instancing_Master, setLoadAdjustmentsValue, setLoadAdjustments)

  void Awake() override;
  void Update() override;
};

}  // namespace velmora
