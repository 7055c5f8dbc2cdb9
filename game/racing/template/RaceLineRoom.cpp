#include "game/racing/template/RaceLineRoom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(RaceLineRoom);

namespace {
bool Usable(float v) { return std::isfinite(v) && v >= 0.0f && v <= RaceLineRoom::kMostRoom; }
}  // namespace

std::optional<RaceLineRoom::Room> RaceLineRoom::At(float s, float length, bool closed) const {
  const size_t n = right.size();
  if (n == 0 || left.size() != n || !(length > 0.0f) || !std::isfinite(s)) return std::nullopt;
  const float spans = static_cast<float>(closed ? n : n - 1);
  const float u = std::clamp(s / length, 0.0f, 1.0f) * spans;
  const size_t a = std::min(static_cast<size_t>(u), n - 1);
  const size_t b = closed ? (a + 1) % n : std::min(a + 1, n - 1);
  for (size_t i : {a, b})
    if (!Usable(right[i]) || !Usable(left[i])) return std::nullopt;
  return Room{std::min(right[a], right[b]), std::min(left[a], left[b])};
}

std::string RaceLineRoom::Fault(size_t points) const {
  if (right.size() != points || left.size() != points)
    return std::to_string(right.size()) + " and " + std::to_string(left.size()) + " room values for " +
           std::to_string(points) + " control points";
  for (size_t i = 0; i < points; ++i)
    if (!Usable(right[i]) || !Usable(left[i]))
      return "the room at control point " + std::to_string(i) + " is not 0 to 50 m";
  return {};
}

}  // namespace velmora
