/*
 * Extends CarBuildsShop with a shared instance and an initialise flag.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"
#include "game/cars/session/CarBuildsShop.h"

namespace velmora {

// Garage shop screen: its initialise request.
class CarBuilds_Master : public CarBuildsShop {
 public:
  // Inline, so all files that include this header share one handle.
  static inline Ref<CarBuilds_Master> instance;

  bool Initialize = false;

  // CarBuildsStage is inherited but listed here too.
  VELMORA_FIELDS(CarBuilds_Master, Initialize, CarBuildsStage)

  void Awake() override;
};

}  // namespace velmora
