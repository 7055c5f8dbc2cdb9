#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// How one paint type lies on a body: the attribute set the type's material carries; its colours
// come from the colour picked with it.
struct PaintType {
  std::string Name;
  float Metallic = 0, Smoothness = 0, CoatMask = 0, CoatSmoothness = 0;
  float FlakesTiling = 0, FlakesIntensity = 0, FresnelPower = 5, FresnelOpacity = 0, AO = 1;
  VELMORA_FIELDS(PaintType, Name, Metallic, Smoothness, CoatMask, CoatSmoothness, FlakesTiling, FlakesIntensity,
                 FresnelPower, FresnelOpacity, AO)
};

// One shade of the plain palette's hue sweep.
struct PaintShade {
  float Saturation = 0, Value = 0;
  VELMORA_FIELDS(PaintShade, Saturation, Value)
};

// The paint shop's materials: the five paint types, the plain colours (each hue of the sweep in
// every shade, then the greys) and the pearl colours (pastels whose Fresnel colour lies further
// round the hue wheel), numbered from 1 in that order; and each car's factory paint, of the
// factory type in the roster's colour.
struct PaintPalette {
  static constexpr const char* kTypesFolder = "Customizations/Paints/Paints_Types/";
  static constexpr const char* kPlainFolder = "Customizations/Paints/";
  static constexpr const char* kPearlFolder = "Customizations/Paints/Paints_Pearl/";
  static constexpr const char* kTypeNames[] = {"Metallic", "Glossy", "Matte", "Chrome", "Pearl"};

  std::vector<PaintType> Types;
  std::string FactoryType;
  int Hues = 0;
  std::vector<PaintShade> Shades;
  std::vector<float> Greys;
  float PlainFresnelLift = 0;
  int PearlHues = 0;
  PaintShade Pearl;
  float PearlShiftDegrees = 0;
  VELMORA_FIELDS(PaintPalette, Types, FactoryType, Hues, Shades, Greys, PlainFresnelLift, PearlHues, Pearl,
                 PearlShiftDegrees)

  // Empty when every type is named once and every value is in range; else one line per fault.
  std::vector<std::string> Problems() const;
  // Path (under the assets folder, without extension) and material document of every shared paint.
  std::vector<std::pair<std::string, reflect::Json>> Materials() const;
  // The factory paint of a car body of that colour.
  reflect::Json Factory(const Color& paint) const;

 private:
  const PaintType* TypeNamed(const std::string& name) const;
};

}  // namespace velmora
