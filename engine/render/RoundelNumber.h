#pragma once
#include <array>
#include <string>

namespace velmora {

class Material;

// The number a roundel skin shows: up to two digits, each a glyph of 5 by 7 cells given as seven
// row values (the leftmost cell the highest of five bits). The skin carries the rows themselves, so
// the body shows the same glyphs the plates are made from without the renderer knowing the table.
struct RoundelNumber {
  static constexpr int kMaxDigits = 2, kColumns = 5, kRows = 7;
  static constexpr int kRowValues = kMaxDigits * kRows;

  int digits = 0;
  std::array<int, kRowValues> rows{};

  // The material's "_NumberDigits" and "_NumberRows0".. values, each brought into range.
  static RoundelNumber Read(const Material& m);
  static const std::string& DigitsProperty();
  static const std::string& RowProperty(int i);  // i of the digit times 7 plus the row from the top
};

}  // namespace velmora
