#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// The garage hub: its initialise and set-up requests.
class Garage_Master : public Component {
 public:
  static inline Ref<Garage_Master> instance;

  bool Initialize = false;
  bool Setup = false;
  bool RefreshPlayerCarsListNow = false;
  Ref<GameObject> CarParkingPosition;

  VELMORA_FIELDS(Garage_Master, Initialize, Setup, RefreshPlayerCarsListNow, CarParkingPosition)

  void Awake() override;
};

}  // namespace velmora
