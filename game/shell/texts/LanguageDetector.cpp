/*
 * Collects one column of a language table through three chained flags. Detection cuts the rows,
 * Filter cuts the current row into cells, and the last step stores one cell and requests the next
 * row, which waits for the next Update. It stops at the table's end or at a row too short.
 */
#include "game/shell/texts/LanguageDetector.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/io/Assets.h"
#include "game/shell/texts/LanguageTable.h"

namespace velmora {

VELMORA_COMPONENT(LanguageDetector);

void LanguageDetector::Update() {
  if (DetectLanguageNow) {
    auto text = Assets::ReadText(textAsset);
    languagesData = LanguageTable::CutRows(text ? *text : std::string());
    targetedLanguageData.clear();
    languageColumnIndx = 0;
    DetectLanguageNow = false;
    FilteringLanguageNow = true;
  }
  if (FilteringLanguageNow) Filter();
  if (GetTargetedLanguageNow) {
    GetTargetedLanguageNow = false;
    // A row without the column ends the collection there.
    if (targetedLanguageIndx < 0 || targetedLanguageIndx >= static_cast<int>(languagesDataContent.size())) return;
    targetedLanguageData.push_back(languagesDataContent[targetedLanguageIndx]);
    ++languageColumnIndx;
    FilteringLanguageNow = true;
  }
}

void LanguageDetector::Filter() {
  FilteringLanguageNow = false;
  // Skips the header: with a counter of 0 the first row read is row 1.
  const size_t row = static_cast<size_t>(languageColumnIndx) + 1;
  // Past the last row no flag is raised again, which ends the chain.
  if (row >= languagesData.size()) return;
  _languagesData = languagesData[row];
  languagesDataContent = LanguageTable::CutCells(_languagesData, separators.empty() ? ',' : separators[0]);
  GetTargetedLanguageNow = true;
}

}  // namespace velmora
