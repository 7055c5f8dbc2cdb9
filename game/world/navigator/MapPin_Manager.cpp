/*
 * Stays idle until Player is set and LatePlayerUpdateNow is raised, then starts kSetupDelay later.
 * After that SizeManager turns, scales or sinks the pin and decides the fade direction, which
 * Fading applies to the collected renderers in the same Update.
 */
#include "game/world/navigator/MapPin_Manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Material.h"

namespace velmora {

VELMORA_COMPONENT(MapPin_Manager);

void MapPin_Manager::Update() {
  PlayerUpdate();
  SetupPin();
  SizeManager();
  Fading();
}

float MapPin_Manager::DepthAt(float distance) const {
  // With the default fields the depth is 27 at distance 250 and 40.5 at distance 0, so the pin
  // sinks as the car approaches.
  return (distance / InRadiusDistance * Min_Y_Position + 30.0f) * 1.35f;
}

void MapPin_Manager::PlayerUpdate() {
  if (!LatePlayerUpdateNow || !Player) return;
  LatePlayerUpdateNow = false;
  Invoke(kSetupDelay, [this] {
    Setup = true;
    SizeManagerActive = true;
    SetupNewScaleForOutRadiusDistance = true;
  });
}

void MapPin_Manager::SetupPin() {
  if (!Setup) return;
  spriteRenderers.clear();
  for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>(true)) spriteRenderers.emplace_back(r);
  Setup = false;
}

void MapPin_Manager::SizeManager() {
  if (!SizeManagerActive || !Player) return;
  Transform* pin = transform();
  const glm::vec3 car = Player->transform()->position();
  glm::vec3 here = pin->position();
  const float yaw = glm::degrees(std::atan2(car.x - here.x, car.z - here.z));
  pin->SetEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
  // Measured along the ground, so the pin's own sinking does not feed back into its depth.
  PlayerDistanceFromPin = glm::distance(glm::vec2(car.x, car.z), glm::vec2(here.x, here.z));
  const float d = PlayerDistanceFromPin;
  // The base scale is taken once, before any scaling, so growth does not compound: at 500 units
  // the pin is twice its base size, at 750 three times.
  if (SetupNewScaleForOutRadiusDistance) {
    NewPinScale = pin->localScale().x;
    SetupNewScaleForOutRadiusDistance = false;
  }
  if (d > OutRadiusDistance) {
    _NewScale = d / OutRadiusDistance * NewPinScale;
    if (_NewScale >= kSmallestScale) pin->SetLocalScale(glm::vec3(_NewScale));
  } else {
    Y_Position = DepthAt(d);
    here.y = GroundHeight - Y_Position;
    pin->SetPosition(here);
  }
  if (d <= InRadiusFadeDistance) FadeOut = FadeValue > 0.0f;
  else FadeIn = FadeValue < 1.0f;
}

void MapPin_Manager::Fading() {
  if (!FadeIn && !FadeOut) return;
  // Fading in wins when both flags are set, so a fade-in under way finishes before a fade-out
  // starts. The step is per Update, not per second; a full fade takes 29 of them.
  if (FadeIn) {
    FadeOut = false;
    FadeValue = std::min(1.0f, FadeValue + kFadeStep);
    FadeIn = FadeValue < 1.0f;
  } else {
    FadeValue = std::max(0.0f, FadeValue - kFadeStep);
    FadeOut = FadeValue > 0.0f;
  }
  for (const Ref<MeshRenderer>& r : spriteRenderers) {
    if (!r) continue;
    Material* m = r->material();
    if (!m) continue;
    Color c = m->color();
    c.a = FadeValue;
    m->SetMainColor(c);
    m->renderQueue = FadeValue < 1.0f ? kBlendedQueue : kOpaqueQueue;
  }
  if (FadeValue <= 0.0f && DestroyOnFadeOut) Destroy(gameObject());
}

}  // namespace velmora
