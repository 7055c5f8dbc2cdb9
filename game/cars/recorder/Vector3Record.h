#pragma once
#include <glm/glm.hpp>

#include "engine/reflect/Record.h"

namespace velmora {

// A vector as a take file writes it: an object of "x", "y" and "z".
struct Vector3Record {
  float x = 0, y = 0, z = 0;
  Vector3Record() = default;
  explicit Vector3Record(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
  glm::vec3 vec() const { return {x, y, z}; }
  bool operator==(const Vector3Record&) const = default;
  VELMORA_FIELDS(Vector3Record, x, y, z)
};

}  // namespace velmora
