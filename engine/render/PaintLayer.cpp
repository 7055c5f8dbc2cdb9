/*
 * Moves one paint's attributes between a Material and a plain value. The PaintProperties passed in
 * choose the property names, so the same code serves a single-layer body and either layer of a
 * two-layer one.
 */
#include "engine/render/PaintLayer.h"

#include "engine/render/Material.h"

namespace velmora {

PaintLayer PaintLayer::Read(const Material& m, const PaintProperties& p) {
  PaintLayer l;
  l.base = p.single ? m.color() : m.GetColor(p.base);
  // Needs l.base to be read first, as it is the fallback.
  l.tint = m.GetColor(p.tint, l.base);
  l.ao = m.GetFloat(p.ao, PaintProperties::kAOStrength);
  l.metallic = m.GetFloat(p.metallic);
  l.smoothness = m.GetFloat(p.smoothness, PaintProperties::kSmoothness);
  l.coat = m.GetFloat(p.coat);
  l.coatSmoothness = m.GetFloat(p.coatSmoothness, PaintProperties::kCoatSmoothness);
  l.tiling = m.GetFloat(p.tiling, PaintProperties::kFlakesTiling);
  l.intensity = m.GetFloat(p.intensity);
  l.power = m.GetFloat(p.power, PaintProperties::kFresnelPower);
  l.opacity = m.GetFloat(p.opacity);
  return l;
}

// Sets every property, so values that Read took from defaults become explicit in the material.
void PaintLayer::Write(Material& m, const PaintProperties& p) const {
  m.SetColor(p.base, base);
  m.SetColor(p.tint, tint);
  m.SetFloat(p.ao, ao);
  m.SetFloat(p.metallic, metallic);
  m.SetFloat(p.smoothness, smoothness);
  m.SetFloat(p.coat, coat);
  m.SetFloat(p.coatSmoothness, coatSmoothness);
  m.SetFloat(p.tiling, tiling);
  m.SetFloat(p.intensity, intensity);
  m.SetFloat(p.power, power);
  m.SetFloat(p.opacity, opacity);
}

}  // namespace velmora
