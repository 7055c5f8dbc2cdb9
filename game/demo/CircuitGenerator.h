#pragma once
#include <glm/glm.hpp>

#include "engine/reflect/Record.h"

namespace velmora {

class GameObject;

// A closed stadium circuit centred on the origin: two straights along x joined by half
// circles, run anticlockwise seen from above, starting on the straight at z = -radius heading +x.
// "CircuitRoad" is the road ribbon with edge lines, kerbs on the bends and a chequered finish
// line at x = 0; "CircuitGround" the land around and inside it, just below the road, with an
// optional barrier round its edge and a plain beyond it out to the horizon.
class CircuitGenerator {
 public:
  struct Layout {
    float straight = 160.0f;
    float radius = 70.0f;
    float width = 12.0f;
    float length() const;
    // Centre line point and heading at a distance along the lap (wraps).
    glm::vec3 Point(float s) const;
    glm::vec3 Heading(float s) const;
    bool OnBend(float s) const;
  };
  static Layout ReadLayout(const reflect::Json& params);

  static void BuildRoad(GameObject& road, const reflect::Json& params);
  static void BuildGround(GameObject& ground, const reflect::Json& params);
};

}  // namespace velmora
