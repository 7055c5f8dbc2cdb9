/*
 * Steps a disc's heat up or down each frame by the HitBrake flag and writes it to the material as
 * emission. Start holds all of this back for kWarmUp.
 */
#include "game/cars/wheels/Car_FrontBrakeDisk.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/shell/settings/Settings_Master.h"

namespace velmora {

VELMORA_COMPONENT(Car_FrontBrakeDisk);

void Car_FrontBrakeDisk::Start() {
  Invoke(kWarmUp, [this] { BrakeDiskActive = true; });
}

// Rates are per second over the smoothed frame rate; the cap is checked before the step.
void Car_FrontBrakeDisk::Update() {
  if (!BrakeDiskActive) return;
  const Settings_Master* settings = Settings_Master::instance.get();
  // Without a usable frame rate 60 is assumed: heating then adds 1.5 / 60 = 0.025 a frame, about
  // 300 frames from 0 to 7.5.
  const float fps = settings && settings->fps > 0.0f ? settings->fps : 60.0f;
  if (HitBrake && HitBrakePower < BaseHitBrakePower) {
    HitBrakePower += BrakeHeatIncrease / fps;
    Glow();
  } else if (!HitBrake && HitBrakePower > 0.0f) {
    HitBrakePower -= BrakeHeatReduce / fps;
    Glow();
  }
}

void Car_FrontBrakeDisk::Glow() {
  auto* renderer = gameObject()->GetComponent<MeshRenderer>();
  // A disc with a single material has no glowing surface and is left alone.
  if (!renderer || renderer->sharedMaterials.size() < 2) return;
  const auto& own = renderer->materials();
  if (own.size() >= 2 && own[1]) own[1]->SetColor("_EmissionColor", Color(x, y, z, 0.0f) * HitBrakePower);
}

}  // namespace velmora
