#pragma once
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

namespace velmora::mapgen {

// What the props of one chunk add to: painted faces, solid boxes the cars hit, and paved ground the
// tyres read as asphalt. Each starts at the chunk's centre.
struct PropParts {
  MeshBuilder paint, solid, paved;

  void Origin(glm::vec2 centre) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(-centre.x, 0, -centre.y));
    for (MeshBuilder* b : {&paint, &solid, &paved}) b->Push(m);
  }
  void Push(const glm::mat4& m) {
    for (MeshBuilder* b : {&paint, &solid, &paved}) b->Push(m);
  }
  void Pop() {
    for (MeshBuilder* b : {&paint, &solid, &paved}) b->Pop();
  }
};

}  // namespace velmora::mapgen
