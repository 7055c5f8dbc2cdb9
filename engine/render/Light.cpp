/*
 * Registers the Light component and keeps a light listed in the current render registry between
 * OnEnable and OnDisable.
 */
#include "engine/render/Light.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/RenderRegistry.h"

namespace velmora {
VELMORA_COMPONENT(Light);

void Light::OnEnable() { RenderRegistry::Current().Add(this); }
void Light::OnDisable() { RenderRegistry::Current().Remove(this); }
}
