#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// The car dealer: the requests and objects the start-up drives.
class CarDealer_Master : public Component {
 public:
  // The welcome on the first visit, a while after the screen went black for it.
  static constexpr float kWelcomeDelay = 2.0f;
  static constexpr int kWelcomePage = 0;

  static inline Ref<CarDealer_Master> instance;

  bool isGoingToDealer = false;
  bool isGoingToDealer_FirstTime = false;
  bool DontFadeOutByCarDealer = false;
  Ref<GameObject> BuyNewCarCinematicsContainer;
  Ref<GameObject> CarDealerBackButton;

  VELMORA_FIELDS(CarDealer_Master, isGoingToDealer, isGoingToDealer_FirstTime, DontFadeOutByCarDealer, BuyNewCarCinematicsContainer, CarDealerBackButton)

  void Awake() override;
  void Update() override;

 private:
  void FirstCarVisit();
};

}  // namespace velmora
