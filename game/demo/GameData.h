#pragma once

namespace velmora {

// The demo's money bank: credits won by completed laps.
struct GameData {
  static inline float bank = 0.0f;
};

}  // namespace velmora
