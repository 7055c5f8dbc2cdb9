#pragma once
#include <glm/glm.hpp>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/reflect/Fields.h"
#include "engine/render/ProceduralMesh.h"

namespace velmora::test {

// Positive when every face winds clockwise seen from outside (outward normals).
inline float SignedVolume(const Mesh& m) {
  float v = 0;
  for (size_t i = 0; i + 2 < m.triangles.size(); i += 3)
    v += glm::dot(m.vertices[m.triangles[i]],
                  glm::cross(m.vertices[m.triangles[i + 1]], m.vertices[m.triangles[i + 2]])) / 6.0f;
  return v;
}

// An object built by the named generator, as a document would make it.
inline GameObject* Generate(const std::string& generator, reflect::Json params = reflect::Json::object()) {
  GameObject* o = GameObject::Create(generator);
  auto* p = o->AddComponent<ProceduralMesh>();
  p->generator = generator;
  p->parameters = params;
  p->Awake();
  return o;
}

}  // namespace velmora::test
