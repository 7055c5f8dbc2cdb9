/*
 * Prepares an object's instances for drawing: it is registered while enabled, takes over the mesh
 * and materials in Start, then hands out world matrices and bounding spheres through Placements
 * and a draw distance through reach. The placement list is cached until the object's matrix or the
 * instance count changes, or MarkChanged is called.
 */
#include "engine/render/InstancedRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderRegistry.h"

namespace velmora {

VELMORA_COMPONENT(InstancedRenderer);

void InstancedRenderer::OnEnable() { RenderRegistry::Current().Add(this); }
void InstancedRenderer::OnDisable() { RenderRegistry::Current().Remove(this); }

void InstancedRenderer::Start() {
  // A mesh or materials set before Start are kept; the object's own components only fill the gaps.
  if (!mesh)
    if (auto* f = gameObject()->GetComponent<MeshFilter>()) mesh = f->mesh();
  if (auto* r = gameObject()->GetComponent<MeshRenderer>()) {
    if (materials.empty()) materials = r->sharedMaterials;
    r->SetEnabled(false);
  }
}

float InstancedRenderer::reach() const {
  float d = drawDistance * lodBiasAdjustment * QualitySettings::lodBias;
  // A negative, NaN or infinite product gives 0. With 600 m, an adjustment of 1 and a bias of 0.5,
  // the reach is 300 m.
  return std::isfinite(d) ? std::max(d, 0.0f) : 0.0f;
}

const std::vector<InstancedRenderer::Placed>& InstancedRenderer::Placements() {
  glm::mat4 world = transform()->localToWorldMatrix();
  // version_ holds the count plus one, so even an empty list differs from the 0 that means stale.
  // An edit that leaves the count alone goes unnoticed here, hence MarkChanged.
  if (version_ == instances.size() + 1 && world == placedFor_) return placed_;
  placed_.clear();
  placed_.reserve(instances.size());
  Bounds b = mesh ? mesh->bounds : Bounds{};
  glm::vec3 centre = b.center();
  float radius = glm::length(b.size()) * 0.5f;
  for (const InstanceTransform& t : instances) {
    glm::vec3 v[3] = {t.position, t.rotation, t.scale};
    bool finite = true;
    for (const auto& x : v) finite = finite && std::isfinite(x.x) && std::isfinite(x.y) && std::isfinite(x.z);
    // A copy placed nowhere a number can say is left out rather than drawn at random.
    if (!finite) continue;
    glm::mat4 m = world * glm::translate(glm::mat4(1.0f), t.position) * glm::mat4_cast(Transform::Euler(t.rotation)) *
                  glm::scale(glm::mat4(1.0f), t.scale);
    glm::vec3 c = glm::vec3(m * glm::vec4(centre, 1.0f));
    // The longest matrix column serves as the scale: with column lengths 1, 2 and 3, a radius of 1
    // becomes 3.
    float s = std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
    placed_.push_back({m, glm::vec4(c, radius * s)});
  }
  version_ = instances.size() + 1;
  placedFor_ = world;
  return placed_;
}

}  // namespace velmora
