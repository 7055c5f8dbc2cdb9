/*
 * Writes the smoothed frame rate as a whole number into the Text on its own object, at timed
 * intervals.
 */
#include "game/world/minimap/FPSGetter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "game/cars/mechanics/SmoothedFrameRate.h"

namespace velmora {

VELMORA_COMPONENT(FPSGetter);

void FPSGetter::Awake() {
  if (!instance) instance = this;
}

void FPSGetter::Start() {
  fpsInterval = 0.055f;
  fpsText = gameObject()->GetComponent<Text>();
}

void FPSGetter::Update() {
  timer += Time::deltaTime();
  // At a steady 60 fps three frames make 50 ms and wait; the fourth, at about 67 ms, refreshes.
  if (timer <= fpsInterval) return;
  if (fpsText) fpsText->text = NumberFormat::Format(static_cast<double>(SmoothedFrameRate::fps()), "0");
  timer = 0.0f;
}

}  // namespace velmora
