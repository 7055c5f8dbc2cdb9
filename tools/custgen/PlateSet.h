#pragma once
#include "engine/reflect/Record.h"

namespace velmora {

// The characters a plate can show, as packaged glyph objects (marker and raised mesh) and as the
// cards' shape sprites, both drawn from the one glyph table.
class PlateSet {
 public:
  static constexpr const char* kSprites = "UI/SpriteTables/Plates";

  static reflect::Json GlyphTemplate(int glyph);
  // Every glyph's card picture: a plate-coloured tile with a rect per raised cell.
  static reflect::Json SpritesDocument();
};

}  // namespace velmora
