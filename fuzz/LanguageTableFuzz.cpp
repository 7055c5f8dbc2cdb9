/*
 * Fuzz target that cuts arbitrary bytes into rows and cells and passes each cell on to LineBreaks;
 * a cell that comes out empty stops the run.
 */
#include <string_view>

#include "game/shell/texts/LanguageTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const std::string& row : velmora::LanguageTable::CutRows(text))
    for (const std::string& cell : velmora::LanguageTable::CutCells(row)) {
      if (cell.empty()) __builtin_trap();  // empty cells are dropped
      velmora::LanguageTable::LineBreaks(cell);
    }
  return 0;
}
