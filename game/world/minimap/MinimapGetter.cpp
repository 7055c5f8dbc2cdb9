/*
 * Disables the camera on its own object and renders it by hand whenever the timer passes the
 * interval.
 */
#include "game/world/minimap/MinimapGetter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace velmora {

VELMORA_COMPONENT(MinimapGetter);

void MinimapGetter::Start() {
  minimapCameraInterval = 0.1f;
  minimapCamera = gameObject()->GetComponent<Camera>();
  if (minimapCamera) minimapCamera->SetEnabled(false);
}

void MinimapGetter::Update() {
  timer += Time::deltaTime();
  // Without a camera the timer is not reset, and nothing is drawn.
  if (timer <= minimapCameraInterval || !minimapCamera) return;
  timer = 0.0f;
  minimapCamera->Render();
}

}  // namespace velmora
