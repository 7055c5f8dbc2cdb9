#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// Garage camera views: the view in use and the object the garage camera looks at.
class GarageViews_Master : public Component {
 public:
  static inline Ref<GarageViews_Master> instance;

  bool GarageView = false;
  bool DealerView = false;
  Ref<GameObject> GarageFocusViewObj;
  // What the garage camera follows; empty when no car is owned.
  Ref<GameObject> GarageCameraFollowTarget;
  bool Setup = false;

  VELMORA_FIELDS(GarageViews_Master, GarageView, DealerView, GarageFocusViewObj, GarageCameraFollowTarget, Setup)

  // Whether the player may orbit the camera around the car (at home, not in the garage's menus).
  void SetOrbit(bool on) { isOrbitOn = on; }
  bool isOrbitOn = true;

  void Awake() override;
};

}  // namespace velmora
