/*
 * Builds one chevron mesh on first use and puts it on an object with a material. A static
 * initializer registers Build under "RouteArrow", so the generator is found by name without a
 * direct call.
 */
#include "game/racing/progress/RouteArrowGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshGenerators.h"

namespace velmora {

namespace {

// Every arrow draws the one mesh.
std::shared_ptr<Mesh> Chevron() {
  static const std::shared_ptr<Mesh> mesh = [] {
    MeshBuilder b;
    b.SetColor(Color::white());
    // Two mirrored bars, 0.35 wide at the back, meet at the tip. The point 10 below makes both
    // quads face up.
    const glm::vec3 l0{-0.9f, 0.02f, -0.5f}, l1{-0.55f, 0.02f, -0.5f}, tip0{0, 0.02f, 0.55f}, tip1{0, 0.02f, 0.15f};
    const glm::vec3 r0{0.9f, 0.02f, -0.5f}, r1{0.55f, 0.02f, -0.5f}, below{0, -10, 0};
    b.QuadFacingAway(l0, tip0, tip1, l1, below);
    b.QuadFacingAway(tip0, r0, r1, tip1, below);
    return b.Build("RouteArrow");
  }();
  return mesh;
}

}  // namespace

void RouteArrowGenerator::Build(GameObject& arrow, const reflect::Json& params) {
  std::shared_ptr<Material> material;
  if (params.contains("material") && params["material"].is_string())
    material = Material::Load(params["material"].get<std::string>());
  // Covers a missing or non-string name as well as a load that gives no material.
  if (!material) material = MeshGenerators::MakeMaterial(Color::white(), 0.1f);
  MeshGenerators::SetMesh(arrow, Chevron(), material);
}

[[maybe_unused]] static const bool registered =
    (MeshGenerators::Register("RouteArrow", RouteArrowGenerator::Build), true);

}  // namespace velmora
