#pragma once
#include "engine/camera/CameraState.h"
#include "engine/camera/LensSettings.h"
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A camera placement that the render camera takes when it is live: the enabled one of highest
// priority, the most recently enabled among equals. With a follow target, an OrbitalFollow on
// the same object places it; with a look-at target it turns toward that target (raised by the
// orbit's target offset); otherwise it keeps its own transform, parent included. A
// MultiChannelNoise on the same object shakes what the render camera gets, never the transform.
class VirtualCamera : public Component {
 public:
  Ref<GameObject> follow;
  Ref<GameObject> lookAt;
  int priority = 0;
  LensSettings lens;
  VELMORA_FIELDS(VirtualCamera, follow, lookAt, priority, lens)

  void OnEnable() override;

  // The live camera of the running engine, or none.
  static VirtualCamera* Live();
  // Moves the camera by one frame and gives the state the render camera takes.
  CameraState Step(float deltaTime);

 private:
  long activation_ = 0;
};

}  // namespace velmora
