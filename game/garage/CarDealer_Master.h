#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// The car dealer: the requests and objects the start-up drives.
class CarDealer_Master : public Component {
 public:
  static inline Ref<CarDealer_Master> instance;

  bool isGoingToDealer = false;
  bool isGoingToDealer_FirstTime = false;
  bool DontFadeOutByCarDealer = false;
  Ref<GameObject> BuyNewCarCinematicsContainer;
  Ref<GameObject> CarDealerBackButton;

  VELMORA_FIELDS(CarDealer_Master, isGoingToDealer, isGoingToDealer_FirstTime, DontFadeOutByCarDealer, BuyNewCarCinematicsContainer, CarDealerBackButton)

  void Awake() override;
};

}  // namespace velmora
