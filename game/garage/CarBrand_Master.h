#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// The brand logo of the current car.
class CarBrand_Master : public Component {
 public:
  static inline Ref<CarBrand_Master> instance;

  std::string CurrentCarBrand;
  bool CarBrand_SetupNow = false;

  VELMORA_FIELDS(CarBrand_Master, CurrentCarBrand, CarBrand_SetupNow)

  void Awake() override;
};

}  // namespace velmora
