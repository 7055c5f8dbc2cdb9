#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class VirtualCamera;

// On a render camera: after the late updates of every frame the live virtual camera is moved
// and the render camera takes its place, rotation and field of view, before anything is drawn
// or heard.
class CameraBrain : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // The virtual camera that placed the render camera last.
  VirtualCamera* liveCamera() const { return live_.get(); }

 private:
  void Late();
  int hook_ = 0;
  Ref<VirtualCamera> live_;
};

}  // namespace velmora
