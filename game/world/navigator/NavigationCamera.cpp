/*
 * Changes the camera's field of view from wheel and pinch, and its position from a focus move or a
 * drag. Zoom clamps both zoom inputs to the same range, and the pan speed is derived from the
 * resulting view. While a focus move runs it sets the position outright in Update, so a drag made
 * meanwhile does not last.
 */
#include "game/world/navigator/NavigationCamera.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/world/navigator/PrimaryPointer.h"

namespace velmora {

VELMORA_COMPONENT(NavigationCamera);

void NavigationCamera::Awake() {
  if (!_Camera) _Camera = gameObject()->GetComponent<Camera>();
}

void NavigationCamera::Update() {
  ScrollZoom();
  PinchZoom();
  FocusMove();
}

void NavigationCamera::LateUpdate() { Pan(); }

void NavigationCamera::Zoom(float increment) {
  if (_Camera)
    _Camera->fieldOfView = std::clamp(_Camera->fieldOfView + increment, kMinFieldOfView, kMaxFieldOfView);
}

void NavigationCamera::ScrollZoom() {
  Input* input = Input::current();
  if (input && input->mouse().scroll.y != 0.0f) Zoom(input->mouse().scroll.y * kScrollPerNotch * speed);
}

// Fingers spreading apart narrow the view.
void NavigationCamera::PinchZoom() {
  Input* input = Input::current();
  if (!input) return;
  const auto& touches = input->touchscreen().touches();
  const int count = static_cast<int>(touches.size());
  // Lifting a finger forgets the old spread, so the next pinch starts from its own first distance
  // instead of jumping.
  if (count < touchCount) prevMagnitude = 0.0f;
  touchCount = count;
  if (count < 2) return;
  const float m = glm::distance(touches[0].position, touches[1].position);
  if (prevMagnitude == 0.0f) prevMagnitude = m;
  // Fingers moving from 100 to 150 apart at speed 0.01 take 0.5 degrees off the view.
  Zoom(-(m - prevMagnitude) * speed);
  prevMagnitude = m;
}

// The end point is fixed at the call, so a target that moves afterwards is not followed; a new
// call restarts from the current position.
void NavigationCamera::FocusOn(Transform* target) {
  if (!target) return;
  focusFrom_ = transform()->position();
  focusTo_ = target->position() + focusOffset;
  focusElapsed_ = 0.0f;
  focusing_ = true;
}

void NavigationCamera::FocusMove() {
  if (!focusing_) return;
  focusElapsed_ += Time::deltaTime();
  const float t = duration > 0.0f ? std::clamp(focusElapsed_ / duration, 0.0f, 1.0f) : 1.0f;
  transform()->SetPosition(t < 1.0f ? glm::mix(focusFrom_, focusTo_, t) : focusTo_);
  if (t >= 1.0f) focusing_ = false;
}

void NavigationCamera::Pan() {
  if (auto at = PrimaryPointer::PressedThisFrame(); at && !PrimaryPointer::OverUi(*at)) {
    dragOrigin = *at;
    isPanning = true;
  }
  if (PrimaryPointer::ReleasedThisFrame() || !PrimaryPointer::Held()) isPanning = false;
  if (!isPanning || !_Camera) return;
  // With an initial speed of 20, a view of 60 degrees gives 20, 40 gives 10 and 20 gives 0.
  panSpeed = initializedPanSpeed * (_Camera->fieldOfView - kMinFieldOfView) / (kMaxFieldOfView - kMinFieldOfView);
  const glm::vec2 p = PrimaryPointer::Position();
  const float step = panSpeed * Time::deltaTime();
  transform()->Translate(glm::vec3((dragOrigin.x - p.x) * step, 0.0f, (dragOrigin.y - p.y) * step), true);
  dragOrigin = p;
}

}  // namespace velmora
