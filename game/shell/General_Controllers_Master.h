#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

// The player's control values as the controls last wrote them; driving reads them.
class General_Controllers_Master : public Component {
 public:
  static inline Ref<General_Controllers_Master> instance;

  glm::vec2 _SteeringDirections{0.0f};
  float _Throttle = 0.0f;
  float _Brake = 0.0f;
  float _Handbrake = 0.0f;
  float _Clutch = 0.0f;
  bool _GearShiftUp = false;
  bool _GearShiftDown = false;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace velmora
