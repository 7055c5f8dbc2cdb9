/*
 * Offers a fixed table of tyre sizes through one shared component, with a row for each car model.
 */
#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Front and rear tyre radii (metres) of the four car models.
class SharedCarsProfiles_Master : public Component {
 public:
  struct CarTiresRadius {
    float FrontTireRadius = 0;
    float RearTireRadius = 0;
    VELMORA_FIELDS(CarTiresRadius, FrontTireRadius, RearTireRadius)
  };

  static inline Ref<SharedCarsProfiles_Master> instance;

  // The row's position selects the model, so the order matters. Only the second row differs by
  // axle, 0.3175 in front and 0.325 behind.
  std::array<CarTiresRadius, 4> carsTiresRadius = {
      CarTiresRadius{0.315f, 0.315f},
      CarTiresRadius{0.3175f, 0.325f},
      CarTiresRadius{0.3325f, 0.3325f},
      CarTiresRadius{0.385f, 0.385f},
  };
  VELMORA_FIELDS(SharedCarsProfiles_Master, carsTiresRadius)

  void Awake() override;
};

}  // namespace velmora
