/*
 * Carries out each quality call on the engine: global values go to QualitySettings, camera values
 * to the main camera, and effects to the active post-process volume. The remaining calls reach
 * scene objects through the singletons that hold them. Targets are looked up on every call and
 * nothing is remembered here, so a value whose target is absent is dropped until the settings are
 * applied again.
 */
#include "game/world/settings/RendererQualitySurface.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/mechanics/CarEffect_Master.h"
#include "game/cars/profiles/Car_ComponentsProfile.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/world/minimap/FPSGetter.h"
#include "game/world/scene/Lighting_Master.h"
#include "game/world/settings/QualitySettingsApplication.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

// The settings apply their quality part through the renderer's surface.
[[maybe_unused]] static const bool registered =
    Settings_Master::RegisterApplier(Settings_Master::Part::Quality, [](Settings_Master& hub) {
      // Built the first time the quality part is applied and then reused by every later run.
      static RendererQualitySurface renderer;
      QualitySettingsApplication::Run(hub, renderer);
    });

int RendererQualitySurface::qualityLevelCount() const { return QualitySettings::levelCount(); }

void RendererQualitySurface::SetQualityLevel(int level) { QualitySettings::SetQualityLevel(level); }

void RendererQualitySurface::SetLodBias(float bias, int maximumLevel) {
  QualitySettings::lodBias = bias;
  QualitySettings::maximumLODLevel = maximumLevel;
}

void RendererQualitySurface::SetRenderPath(int path) {
  // Only the camera that is main at this moment changes; one that becomes main later keeps its own
  // path until the next application.
  if (Camera* camera = Camera::main()) camera->rendererIndex = path;
}

void RendererQualitySurface::SetBloom(bool on) {
  if (PostProcessVolume* volume = PostProcessVolume::Active()) volume->bloom = on;
}

void RendererQualitySurface::SetCarReflectionProbe(bool shown) {
  Gameplay_Master* map = Gameplay_Master::instance.get();
  GameObject* car = map ? map->Player.get() : nullptr;
  // Any link may be missing, such as at home where there is no map, and the call then does
  // nothing.
  auto* components = car ? car->GetComponentInChildren<Car_ComponentsProfile>(true) : nullptr;
  if (components && components->reflectionProbe) components->reflectionProbe->SetActive(shown);
}

// Written to the current quality settings, so it has to follow the choice of level.
void RendererQualitySurface::SetHDR(bool on) { QualitySettings::current().supportsHDR = on; }

void RendererQualitySurface::SetTextureMipLimit(int limit) { QualitySettings::globalTextureMipmapLimit = limit; }

// The main light's flare only: other flares in the scene keep their own state.
void RendererQualitySurface::SetLensFlare(bool on) {
  Lighting_Master* lighting = Lighting_Master::instance.get();
  // The flare is looked for on the light's own object, so one placed on a child is not switched.
  Light* sun = lighting ? lighting->Light.get() : nullptr;
  if (auto* flare = sun ? sun->gameObject()->GetComponent<LensFlare>() : nullptr) flare->SetEnabled(on);
}

void RendererQualitySurface::SetTyreSmoke(bool on, float spawnRate, float lifeTime) {
  CarEffect_Master* effects = CarEffect_Master::instance.get();
  if (!effects) return;
  for (const Ref<GameObject>& entry : effects->ParticleSystems) {
    auto* smoke = entry ? entry->GetComponent<ParticleSystem>() : nullptr;
    // The list may hold empty entries or objects without a particle system; these are passed over
    // and the rest still get the setting.
    if (!smoke) continue;
    smoke->SetEnabled(on);
    // Switching off leaves rate and life as they were; the caller's zeros are never written to the
    // effect.
    if (!on) continue;
    // Parameters are addressed by name, so these strings must match the names used in the effect.
    smoke->SetFloat("Spawn Rate", spawnRate);
    smoke->SetFloat("LifeTime", lifeTime);
  }
}

void RendererQualitySurface::SetMotionBlur(bool on) {
  if (PostProcessVolume* volume = PostProcessVolume::Active()) volume->motionBlur = on;
}

void RendererQualitySurface::SetAntiAliasing(int mode) {
  if (Camera* camera = Camera::main()) camera->antialiasing = mode;
}

void RendererQualitySurface::SetPostExposure(float stops) {
  if (PostProcessVolume* volume = PostProcessVolume::Active()) volume->postExposure = stops;
}

void RendererQualitySurface::SetCullingMask(int mask) {
  if (Camera* camera = Camera::main()) camera->cullingMask = mask;
}

void RendererQualitySurface::SetFrameRateCap(int framesPerSecond) {
  QualitySettings::targetFrameRate = framesPerSecond;
  // With the sync count at 0 frames do not wait for the display, which leaves the cap above as the
  // limit.
  QualitySettings::vSyncCount = 0;
}

void RendererQualitySurface::SetFrameCounterShown(bool shown) {
  FPSGetter* counter = FPSGetter::instance.get();
  Text* text = counter ? counter->fpsText.get() : nullptr;
  if (!text) return;
  const float alpha = shown ? 1.0f : 0.0f;
  // Hidden by making it transparent, not by disabling it, so the counter behind the text can go on
  // running.
  text->color.a = alpha;
  // The background is an image on the text's parent and is optional; without it only the text
  // fades.
  if (Transform* parent = text->transform()->parent())
    if (auto* background = parent->gameObject()->GetComponent<Image>()) {
      // The background's whole colour is replaced on each call by the theme's white, or plain
      // white without a theme. Only the alpha tells shown from hidden.
      Color white = GameThemes_Master::instance ? GameThemes_Master::instance->WhiteColor : Color::white();
      background->color = Color{white.r, white.g, white.b, alpha};
    }
}

}  // namespace velmora
