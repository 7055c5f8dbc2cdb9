#pragma once

namespace velmora {

// What a camera's render path draws, from the cheapest (0) to the finest (4). Each path adds
// to the one before: sun shadows, then lamps, then reflections of the scene's probes, then bloom.
struct RenderPath {
  bool shadows;
  bool localLights;
  bool reflections;
  bool bloom;

  static constexpr int kCount = 5;
  // The path of an index; -1 and indices past the last give the finest, those below -1 the cheapest.
  static const RenderPath& Get(int index);
};

}  // namespace velmora
