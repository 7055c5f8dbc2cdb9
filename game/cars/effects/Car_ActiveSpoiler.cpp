/*
 * Eases the spoiler's x angle up to SpoilerAngle at speed and back towards zero below it. The
 * first Update takes the starting angle from the model; from then on CurrentSpoilerAngle holds the
 * state and is written to the transform each frame.
 */
#include "game/cars/effects/Car_ActiveSpoiler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/cars/physics/CarController.h"

namespace velmora {

VELMORA_COMPONENT(Car_ActiveSpoiler);

void Car_ActiveSpoiler::Update() {
  if (!setUp_) Spoiler_Setup();
  Spoiler_Manager();
}

void Car_ActiveSpoiler::Spoiler_Setup() {
  setUp_ = true;
  SpoilerAngleFactor = 0.01f;
  ActivateSpoiler_Speed = 100;
  if (GameObject* s = Spoiler.get()) CurrentSpoilerAngle = s->transform()->localEulerAngles().x;
}

void Car_ActiveSpoiler::Spoiler_Manager() {
  if (auto* hub = gameObject()->GetComponentInParent<CarController>()) Speed = hub->Speed;
  if (Speed >= ActivateSpoiler_Speed) {
    // From 0 towards 30 the first frame adds 0.3 and the second 0.297. The step is per frame, not
    // per second.
    if (CurrentSpoilerAngle < SpoilerAngle) CurrentSpoilerAngle += (SpoilerAngle - CurrentSpoilerAngle) * SpoilerAngleFactor;
  } else if (CurrentSpoilerAngle > 0.0f) {
    CurrentSpoilerAngle -= CurrentSpoilerAngle * SpoilerAngleFactor;
  }
  if (GameObject* s = Spoiler.get()) {
    glm::vec3 e = s->transform()->localEulerAngles();
    s->transform()->SetLocalEulerAngles(glm::vec3(CurrentSpoilerAngle, e.y, e.z));
  }
}

}  // namespace velmora
