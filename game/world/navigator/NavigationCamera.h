#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"
#include "engine/render/Camera.h"

namespace velmora {

class Transform;

// Zoom and pan of the map camera on its object: the mouse wheel or a two-finger pinch narrows
// or widens the view, a drag slides the camera over the ground, slower the narrower the view.
class NavigationCamera : public Component {
 public:
  static constexpr float kMinFieldOfView = 20.0f;
  static constexpr float kMaxFieldOfView = 60.0f;
  // The wheel's reading per notch as the zoom factor was set for.
  static constexpr float kScrollPerNotch = 120.0f;

  Ref<Camera> _Camera;
  glm::vec3 focusOffset{0.0f};
  float duration = 2.0f;
  float initializedPanSpeed = 20.0f;
  float panSpeed = 20.0f;
  glm::vec2 dragOrigin{0.0f};
  bool isPanning = false;
  float speed = 0.01f;
  float prevMagnitude = 0.0f;
  int touchCount = 0;
  VELMORA_FIELDS(NavigationCamera, focusOffset, duration, initializedPanSpeed, speed)

  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  // Moves the camera over duration seconds to the target's position plus focusOffset.
  void FocusOn(Transform* target);
  void Zoom(float increment);

 private:
  void ScrollZoom();
  void PinchZoom();
  void FocusMove();
  void Pan();

  bool focusing_ = false;
  glm::vec3 focusFrom_{0.0f}, focusTo_{0.0f};
  float focusElapsed_ = 0.0f;
};

}  // namespace velmora
