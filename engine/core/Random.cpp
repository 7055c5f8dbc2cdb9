/*
 * Draws random numbers from one shared generator, so the order of calls affects the results.
 */
#include "engine/core/Random.h"

namespace velmora {
namespace {
std::mt19937 g_rng(12345u);
}

void Random::InitState(uint32_t seed) { g_rng.seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(g_rng);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  std::uniform_real_distribution<float> d(min, max);
  return d(g_rng);
}

float Random::value() { return Range(0.0f, 1.0f); }

std::mt19937& Random::generator() { return g_rng; }

}  // namespace velmora
