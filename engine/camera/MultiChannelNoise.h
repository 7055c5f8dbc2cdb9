#pragma once
#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/camera/NoiseWave.h"
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Hand-held shake of a virtual camera: smooth noise on each position and rotation axis, the
// sum of its waves, scaled by the amplitude gain; the frequency gain speeds the noise's clock
// (0 holds it still).
class MultiChannelNoise : public Component {
 public:
  float amplitudeGain = 1.0f;
  float frequencyGain = 1.0f;
  std::vector<NoiseWave> positionX, positionY, positionZ;
  std::vector<NoiseWave> rotationX{{0.45f, 0.6f}, {1.7f, 0.15f}};
  std::vector<NoiseWave> rotationY{{0.35f, 0.5f}, {1.3f, 0.12f}};
  std::vector<NoiseWave> rotationZ{{0.25f, 0.3f}};
  VELMORA_FIELDS(MultiChannelNoise, amplitudeGain, frequencyGain, positionX, positionY, positionZ, rotationX,
                 rotationY, rotationZ)

  // Advances the clock by one frame and shakes the state: position along its own axes, rotation
  // by Euler degrees.
  void Apply(CameraState& state, float deltaTime);

  // Smooth noise in -1..1, 0 at whole numbers.
  static float Noise(float t);

 private:
  float Channel(const std::vector<NoiseWave>& waves, int channel) const;
  float time_ = 0.0f;
};

}  // namespace velmora
