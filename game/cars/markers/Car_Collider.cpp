/*
 * Prepares a body collider object when it wakes: the mesh is hidden and its collider made convex,
 * the latter only if the object also has a MeshRenderer.
 */
#include "game/cars/markers/Car_Collider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

VELMORA_COMPONENT(Car_Collider);

void Car_Collider::Awake() {
  if (auto* renderer = gameObject()->GetComponent<MeshRenderer>()) {
    renderer->SetEnabled(false);
    if (auto* collider = gameObject()->GetComponent<MeshCollider>()) collider->SetConvex(true);
  }
  // Without a layer of this name the object keeps its own.
  if (int layer = Layers::NameToLayer("Car"); layer >= 0) gameObject()->SetLayer(layer);
}

}  // namespace velmora
