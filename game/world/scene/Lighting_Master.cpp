/*
 * Collects the scene's light, reflection probe and volume in Start, then prepares the probe later
 * through a flag that Update watches. The delays run one after the other, the second starting only
 * when the probe has been configured.
 */
#include "game/world/scene/Lighting_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/shell/settings/Settings_Master.h"

namespace velmora {

VELMORA_COMPONENT(Lighting_Master);

void Lighting_Master::Awake() {
  if (!instance) instance = this;
}

void Lighting_Master::Start() {
  GameObject* o = gameObject();
  // The namespace is spelled out because the member named Light hides the type inside this class.
  Light = o->GetComponentInChildren<velmora::Light>(true);
  // The map's sun lives in the map's own scene: the first sun there stands in for a child.
  if (!Light)
    for (velmora::Light* l : Engine::current()->FindAll<velmora::Light>(true))
      if (l->type == velmora::Light::Directional) {
        Light = l;
        break;
      }
  ReflectionProbe = o->GetComponentInChildren<velmora::ReflectionProbe>(true);
  Volume = o->GetComponentInChildren<PostProcessVolume>(true);
  Invoke(4.0f, [this] { SetupLightingNow = true; });
}

void Lighting_Master::Update() { SetupLighting(); }

void Lighting_Master::SetupLighting() {
  Settings_Master* settings = Settings_Master::instance.get();
  // The flag stays raised until the settings exist, because the probe's layer mask comes from
  // them.
  if (!SetupLightingNow || !settings) return;
  if (velmora::ReflectionProbe* probe = ReflectionProbe.get()) {
    probe->cullingMask = settings->GameplayLayers();
    probe->hdr = true;
    Render_ReflectionProbe(2.5f);
  }
  SetupLightingNow = false;
}

void Lighting_Master::Render_ReflectionProbe(float seconds) {
  // The probe is looked up again when the delay ends, so one that is gone by then is skipped.
  Invoke(seconds, [this] {
    if (velmora::ReflectionProbe* probe = ReflectionProbe.get()) probe->RenderProbe();
  });
}

}  // namespace velmora
