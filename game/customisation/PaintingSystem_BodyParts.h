#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// Garage shop screen: its initialise request.
class PaintingSystem_BodyParts : public Component {
 public:
  static inline Ref<PaintingSystem_BodyParts> instance;

  bool Initialize = false;

  VELMORA_FIELDS(PaintingSystem_BodyParts, Initialize)

  void Awake() override;
};

}  // namespace velmora
