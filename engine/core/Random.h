#pragma once
#include <cstdint>
#include <random>

namespace velmora {

// The one source of randomness, seeded by the engine so runs repeat.
class Random {
 public:
  static void InitState(uint32_t seed);
  // Uniform in [min, max) for ints, [min, max] for floats, as game code expects.
  static int Range(int min, int max);
  static float Range(float min, float max);
  static float value();
  static std::mt19937& generator();
};

}  // namespace velmora
