#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// Quality settings page: the preset the first-time choice starts from.
class QualitySettings_Master : public Component {
 public:
  static inline Ref<QualitySettings_Master> instance;

  int presetIndx = 0;

  VELMORA_FIELDS(QualitySettings_Master, presetIndx)

  void Awake() override;
};

}  // namespace velmora
