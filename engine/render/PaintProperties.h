#pragma once
#include <string>

namespace velmora {

// The material property names of one car paint layer: no suffix for a single-layer body, "1" and
// "2" for the two layers a paint fades between. Made once, so a frame builds no strings. The
// defaults are what a body draws with when a property is left out.
struct PaintProperties {
  static constexpr float kAOStrength = 1.0f, kFresnelPower = 5.0f, kSmoothness = 0.5f, kCoatSmoothness = 0.9f,
                         kFlakesTiling = 40.0f;

  explicit PaintProperties(const std::string& suffix);
  static const PaintProperties& Single();
  static const PaintProperties& Layer1();
  static const PaintProperties& Layer2();

  bool single;
  std::string base, tint, ao, power, opacity, metallic, smoothness, coat, coatSmoothness, tiling, intensity;
};

}  // namespace velmora
