/*
 * Builds a layer's property names by adding its suffix to fixed stems: "1" turns _BaseColor into
 * _BaseColor1, and an empty suffix marks the single layer.
 */
#include "engine/render/PaintProperties.h"

namespace velmora {

PaintProperties::PaintProperties(const std::string& x)
    : single(x.empty()), base("_BaseColor" + x), tint("_Fresnel_Color" + x), ao("_AO_Strength" + x),
      power("_Fresnel_Power" + x), opacity("_Fresnel_Opacity" + x), metallic("_Metallic" + x),
      smoothness("_Smoothness" + x), coat("_CoatMask" + x), coatSmoothness("_CoatSmoothness" + x),
      tiling("_Flakes_Tiling" + x), intensity("_Flakes_Intensity" + x) {}

const PaintProperties& PaintProperties::Single() {
  // Built on the first call, and the reference stays good afterwards.
  static const PaintProperties names("");
  return names;
}

const PaintProperties& PaintProperties::Layer1() {
  static const PaintProperties names("1");
  return names;
}

const PaintProperties& PaintProperties::Layer2() {
  static const PaintProperties names("2");
  return names;
}

}  // namespace velmora
