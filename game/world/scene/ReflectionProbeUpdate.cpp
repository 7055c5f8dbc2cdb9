/*
 * Renders the probe when enabled, once more on the first Update, and from then on each time a
 * timer passes updateRate.
 */
#include "game/world/scene/ReflectionProbeUpdate.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/cars/mechanics/SmoothedFrameRate.h"

namespace velmora {

VELMORA_COMPONENT(ReflectionProbeUpdate);

void ReflectionProbeUpdate::TakePicture() {
  ReflectionProbe = gameObject()->GetComponent<velmora::ReflectionProbe>();
  if (!ReflectionProbe) return;
  ReflectionProbe->hdr = true;
  ReflectionProbe->RenderProbe();
}

void ReflectionProbeUpdate::OnEnable() { TakePicture(); }

void ReflectionProbeUpdate::Update() {
  if (!hasProbe) {
    TakePicture();
    hasProbe = true;
  }
  // The step is frame time divided by frame rate: at 30 frames per second it is 0.0333 / 30 =
  // 0.00111, so 0.02 takes about 18 frames, or 0.6 s.
  updateTimer += Time::deltaTime() / SmoothedFrameRate::fps();
  if (updateTimer <= updateRate || !ReflectionProbe) return;
  ReflectionProbe->RenderProbe();
  updateTimer = 0.0f;
}

}  // namespace velmora
