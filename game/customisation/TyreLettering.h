#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/customisation/plates/PlateGlyphs.h"

namespace velmora {

class Texture;

// A sidewall brand's lettering: its name in the plates' glyphs, light on the rubber, repeated
// round the tyre. Across the picture runs round the tyre (the sidewall's u), up it from the
// shoulder to the bead (its v), so a glyph's top row sits towards the tread. A car carries its
// tyres as mirror images of the generated one, on which the name reads against u: the picture
// holds it mirrored. The pictures are named "TireBrand-" + the brand's index, for the brand
// materials to name.
class TyreLettering {
 public:
  static constexpr const char* kPicturePrefix = "TireBrand-";
  // Pixels a glyph cell takes each way.
  static constexpr int kCell = 4;
  // Cells of plain rubber between the letters and either edge of the sidewall.
  static constexpr int kMargin = 2;
  static constexpr int kCellRows = PlateGlyphs::kRows + 2 * kMargin;
  // A glyph and the space after it; a gap of this many cells follows each name.
  static constexpr int kGlyphCells = PlateGlyphs::kColumns + 1, kGap = 6;
  // About how many cells go round the tyre: cells come out near square on a middle size.
  static constexpr int kCellsAround = 200;
  static constexpr uint8_t kRubber = 13, kInk = 210;
  // Characters drawn at most; a longer name is cut, so no picture outgrows what GL can hold.
  static constexpr int kMaxGlyphs = 24;

  struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the bottom, the shoulder's first; the name mirrored
  };

  // What a name is drawn with: its letters and digits, each a glyph, and -1 for a blank cell
  // (spaces and characters off the table), at most kMaxGlyphs.
  static std::vector<int> Glyphs(const std::string& name);
  // How many times the name goes round.
  static int Repeats(const std::string& name);
  static Picture Draw(const std::string& name);
  static std::shared_ptr<Texture> Make(const std::string& name);
  static std::string PictureName(int brand) { return kPicturePrefix + std::to_string(brand); }
};

}  // namespace velmora
