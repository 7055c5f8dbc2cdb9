#pragma once
#include <string>
#include <vector>

namespace velmora {

// The characters a number plate can show: 0-9 then A-Z, each a 5 by 7 grid of raised cells. The
// same grid gives the glyph's mesh on the plate and its card's picture, so the two always agree.
class PlateGlyphs {
 public:
  static constexpr int kSlots = 7;  // characters on a plate
  static constexpr int kColumns = 5, kRows = 7;
  static constexpr const char* kFolder = "Customizations/Plates/Characters/";

  static int Count();
  // Whether the cell at column (from the left) and row (from the top) stands out; false off the table.
  static bool Lit(int glyph, int column, int row);
  // A row's cells as bits, the leftmost the highest of five; 0 off the table.
  static int RowBits(int glyph, int row);
  // "0".."9", "A".."Z"; empty off the table.
  static std::string Name(int glyph);
  // The glyph of a digit or a letter of either case; -1 for any other character.
  static int Of(char c);
  // The card picture's sprite name.
  static std::string Sprite(int glyph);
  static bool Valid(int glyph) { return glyph >= 0 && glyph < Count(); }
  // A plate's characters as a file may hold them: exactly one glyph per slot, each on the table.
  static bool ValidPlate(const std::vector<int>& glyphs);
};

}  // namespace velmora
