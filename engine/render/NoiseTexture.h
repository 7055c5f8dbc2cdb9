#pragma once
#include <memory>

namespace velmora {

class Texture;

// A tiling picture of smooth noise for procedural surfaces (sand, rock, asphalt, concrete), so no
// texture files are needed: each channel holds noise of another grain, coarse in red to fine in
// alpha. Made once, on the CPU; mipmapped and bound by the quality's mip limit.
class NoiseTexture {
 public:
  static constexpr int kSize = 256;
  static std::shared_ptr<Texture> Get();
};

}  // namespace velmora
