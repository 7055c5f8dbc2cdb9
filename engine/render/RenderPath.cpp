/*
 * Maps a path index onto a fixed table in which each row switches on one more feature.
 */
#include "engine/render/RenderPath.h"

#include <array>
#include <cstddef>

namespace velmora {

namespace {
constexpr std::array<RenderPath, RenderPath::kCount> kPaths = {{
    // shadows, lamps, reflections, bloom
    {false, false, false, false},
    {true, false, false, false},
    {true, true, false, false},
    {true, true, true, false},
    {true, true, true, true},
}};
}  // namespace

const RenderPath& RenderPath::Get(int index) {
  if (index == -1 || index >= kCount) return kPaths[kCount - 1];
  // -1 was already taken as the finest path, so -2 and below land here.
  if (index < 0) return kPaths[0];
  return kPaths[static_cast<std::size_t>(index)];
}

}  // namespace velmora
