#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The asphalt beside a race line, on the line's object: metres from the line to the road's edge
// on its right and on its left (of travel) at each of its control points, which stand evenly
// along it. An AI car swerving off its line keeps within it.
class RaceLineRoom : public Component {
 public:
  static constexpr float kMostRoom = 50.0f;
  std::vector<float> right, left;
  VELMORA_FIELDS(RaceLineRoom, right, left)

  struct Room {
    float right, left;
  };
  // The room at a distance along a line of that length: the narrower of the two control points
  // around it. None where the table cannot be used (see Fault).
  std::optional<Room> At(float s, float length, bool closed) const;
  // Why the table does not fit a line of that many control points, or empty when it does.
  std::string Fault(size_t points) const;
};

}  // namespace velmora
