/*
 * Creates the spot lights in a single pass on the first Update and parents each to its lamp. The
 * lightsCreated flag stops later frames from adding a second set.
 */
#include "game/world/scene/PopulateLights.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"

namespace velmora {

VELMORA_COMPONENT(PopulateLights);

void PopulateLights::Update() {
  if (lightsCreated) return;
  if (lamps.empty())
    for (Transform* c : transform()->children()) lamps.push_back(c->gameObject());
  for (size_t i = 0; i < lamps.size(); ++i) {
    GameObject* lamp = lamps[i].get();
    // An empty entry is skipped but keeps its index, so Light_3 still belongs to lamps[3].
    if (!lamp) continue;
    GameObject* o = GameObject::Create("Light_" + std::to_string(i));
    auto* light = o->AddComponent<Light>();
    light->type = Light::Spot;
    light->range = kRange;
    light->spotAngle = kSpotAngle;
    light->color = Random::value() > 0.1f ? lightToneA : lightToneB;
    Transform* l = lamp->transform();
    // The offset turns with the lamp, while the light's own rotation ignores the lamp's tilt.
    o->transform()->SetPositionAndRotation(l->position() + l->rotation() * genericOffset,
                                           Transform::Euler(glm::vec3(90.0f, 0.0f, 0.0f)));
    o->transform()->SetParent(l, true);
    lights.push_back(o);
  }
  lightsCreated = true;
}

}  // namespace velmora
