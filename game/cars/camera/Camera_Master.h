#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// The gameplay follow camera of the player's car.
class Camera_Master : public Component {
 public:
  static inline Ref<Camera_Master> instance;

  // The nitrous look: on while a burst burns, off while nitrous is idle.
  bool isCameraEffect_OnNitroActive = false;
  bool isCameraEffect_OnNitroOff = false;
  VELMORA_FIELDS(Camera_Master, isCameraEffect_OnNitroActive, isCameraEffect_OnNitroOff)

  void Awake() override;
};

}  // namespace velmora
