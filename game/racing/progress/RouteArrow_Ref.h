#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"

namespace velmora {

class SphereCollider;

// A route arrow: once asked, it settles onto the ground below it with a short sphere cast, or
// sinks a little each frame while there is none.
class RouteArrow_Ref : public Component {
 public:
  bool isCrossed = false;
  bool snapNow = false;
  int snapIndx = 0;  // 1 once settled
  float fallSpeed = 10;
  float rayDistance = 1;
  float groundOffset = 0.05f;
  Ref<SphereCollider> col;
  VELMORA_FIELDS(RouteArrow_Ref, fallSpeed, rayDistance)

  void Awake() override;
  void Start() override;
  void Update() override;
  // Casts now; true when it met the ground.
  bool Snap();
};

}  // namespace velmora
