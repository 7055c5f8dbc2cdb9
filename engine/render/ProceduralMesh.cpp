/*
 * Awake hands the generator's name, the parameters and the owning object to MeshGenerators and
 * keeps the outcome in built_; an empty name builds nothing.
 */
#include "engine/render/ProceduralMesh.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"
#include "engine/render/MeshGenerators.h"

namespace velmora {

VELMORA_COMPONENT(ProceduralMesh);

ProceduralMesh::ProceduralMesh() : parameters(reflect::Json::object()) {}

void ProceduralMesh::Awake() {
  if (!generator.empty()) built_ = MeshGenerators::Build(generator, *parameters, *gameObject());
}

void ProceduralMesh::Rebuild() { Awake(); }

}  // namespace velmora
