/*
 * Turns a running clock into camera shake by summing one-dimensional gradient noise. Apply
 * advances the clock, samples six channels through Channel and Noise, and adds the results to the
 * state it is given.
 */
#include "engine/camera/MultiChannelNoise.h"

#include <cmath>
#include <cstdint>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace velmora {

VELMORA_COMPONENT(MultiChannelNoise);

namespace {
// A fixed slope in -1..1 per whole number.
float Gradient(int32_t i) {
  // Unsigned arithmetic wraps instead of overflowing, for negative indices too.
  uint32_t h = static_cast<uint32_t>(i) * 374761393u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffff) / 32767.5f - 1.0f;
}
}  // namespace

float MultiChannelNoise::Noise(float t) {
  const float f = std::floor(t);
  const int32_t i = static_cast<int32_t>(f);
  const float x = t - f;
  const float a = Gradient(i) * x, b = Gradient(i + 1) * (x - 1.0f);
  // A fade with zero slope at both ends, so neighbouring cells join smoothly; x = 0.5 gives 0.5.
  const float s = x * x * x * (x * (x * 6.0f - 15.0f) + 10.0f);
  return 2.0f * (a + (b - a) * s);
}

float MultiChannelNoise::Channel(const std::vector<NoiseWave>& waves, int channel) const {
  float sum = 0.0f;
  for (size_t i = 0; i < waves.size(); ++i) {
    // Each wave starts at its own place, so the channels do not move together.
    const float offset = 17.31f * static_cast<float>(channel) + 5.77f * static_cast<float>(i);
    sum += waves[i].amplitude * Noise(time_ * waves[i].frequency + offset);
  }
  return sum * amplitudeGain;
}

void MultiChannelNoise::Apply(CameraState& state, float deltaTime) {
  time_ += deltaTime * frequencyGain;
  const glm::vec3 move(Channel(positionX, 0), Channel(positionY, 1), Channel(positionZ, 2));
  const glm::vec3 turn(Channel(rotationX, 3), Channel(rotationY, 4), Channel(rotationZ, 5));
  // The move uses the rotation from before the turn, so these two lines must keep their order.
  state.position += state.rotation * move;
  state.rotation = state.rotation * Transform::Euler(turn);
}

}  // namespace velmora
