/*
 * Computes a tiling RGBA noise picture and hands out the same one while somebody holds it. Lattice
 * hashes a grid point to a value, Smooth blends the four points around a position, and Get sums
 * two octaves for each texel and channel.
 */
#include "engine/render/NoiseTexture.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Texture.h"

namespace velmora {

namespace {

float Lattice(int x, int y, int period, uint32_t seed) {
  // % keeps the sign in C++, so the period is added before a second %. With period 4, -1 becomes 3
  // and 4 becomes 0, which makes opposite edges match.
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  // Unsigned arithmetic, since these products overflow and must wrap.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Value noise over a lattice of `period` cells that wraps at the picture's edge.
float Smooth(float u, float v, int period, uint32_t seed) {
  float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
  int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  float fx = x - static_cast<float>(ix), fy = y - static_cast<float>(iy);
  // This curve is flat at 0 and 1, so cell borders do not show as creases.
  fx = fx * fx * (3.0f - 2.0f * fx);
  fy = fy * fy * (3.0f - 2.0f * fy);
  float a = Lattice(ix, iy, period, seed), b = Lattice(ix + 1, iy, period, seed);
  float c = Lattice(ix, iy + 1, period, seed), d = Lattice(ix + 1, iy + 1, period, seed);
  return (a + (b - a) * fx) * (1.0f - fy) + (c + (d - c) * fx) * fy;
}

}  // namespace

std::shared_ptr<Texture> NoiseTexture::Get() {
  // A weak pointer: the picture goes with its last user and is computed anew on the next call.
  static std::weak_ptr<Texture> made;
  if (auto t = made.lock()) return t;
  constexpr int kPeriods[4] = {4, 12, 32, 96};
  std::vector<uint8_t> rgba(static_cast<size_t>(kSize) * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      for (int c = 0; c < 4; ++c) {
        float u = (static_cast<float>(x) + 0.5f) / kSize, v = (static_cast<float>(y) + 0.5f) / kSize;
        // Two octaves per channel keep the grain from looking like a grid.
        float n = 0.65f * Smooth(u, v, kPeriods[c], static_cast<uint32_t>(c + 1)) +
                  0.35f * Smooth(u, v, kPeriods[c] * 2, static_cast<uint32_t>(c + 11));
        // The weights add up to 1, so n stays within 0 to 1 and fits the byte.
        rgba[(static_cast<size_t>(y) * kSize + x) * 4 + c] = static_cast<uint8_t>(std::lround(n * 255.0f));
      }
  auto t = std::make_shared<Texture>("Noise", kSize, kSize, std::move(rgba));
  t->followsMipmapLimit = true;
  made = t;
  return t;
}

}  // namespace velmora
