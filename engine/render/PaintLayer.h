#pragma once
#include "engine/core/Color.h"
#include "engine/render/PaintProperties.h"

namespace velmora {

class Material;

// One paint's attribute set: what a body shows for one layer of the car paint surface.
struct PaintLayer {
  Color base, tint;
  float ao = PaintProperties::kAOStrength, metallic = 0.0f, smoothness = PaintProperties::kSmoothness;
  float coat = 0.0f, coatSmoothness = PaintProperties::kCoatSmoothness;
  float tiling = PaintProperties::kFlakesTiling, intensity = 0.0f;
  float power = PaintProperties::kFresnelPower, opacity = 0.0f;

  // A single-layer body takes its main colour as the base; a missing Fresnel colour is the base.
  static PaintLayer Read(const Material& m, const PaintProperties& names);
  void Write(Material& m, const PaintProperties& names) const;
  bool operator==(const PaintLayer&) const = default;
};

}  // namespace velmora
