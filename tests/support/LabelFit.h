#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/io/Assets.h"
#include "engine/text/ArabicText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/texts/LanguageTable.h"
#include "game/shell/texts/Languages_Master.h"

// Whether the text of a language-table key fits a label's box in each language, laid out with
// that language's font as the game lays it out.
class LabelFit {
 public:
  explicit LabelFit(std::vector<std::string> fonts) : fonts_(std::move(fonts)) {
    auto table = velmora::Assets::ReadText(velmora::Languages_Master().languagesTextAsset);
    for (const std::string& row : velmora::LanguageTable::CutRows(table.value_or(""))) {
      auto cells = velmora::LanguageTable::CutCells(row);
      if (!cells.empty()) rows_[cells[0]] = cells;
    }
  }
  bool HasKey(const std::string& key) const { return rows_.count(key) > 0; }

  // What does not fit, one line per language; empty when the key fits everywhere.
  std::vector<std::string> Misfits(const velmora::Text& text, const velmora::RectTransform& box,
                                   const std::string& key) const {
    std::vector<std::string> out;
    auto row = rows_.find(key);
    if (row == rows_.end()) return {"no row \"" + key + "\""};
    const glm::vec2 size = box.rect().size;
    for (size_t language = 0; language < fonts_.size() && language + 1 < row->second.size(); ++language) {
      velmora::TextLayoutSettings s;
      s.text = velmora::LanguageTable::LineBreaks(row->second[language + 1]);
      if (static_cast<int>(language) == velmora::LanguageTable::kRightToLeftLanguage) {
        s.text = velmora::ArabicText::Prepare(s.text, false, true);
        s.direction = velmora::TextDirection::RightToLeft;
      }
      s.font = fonts_[language];
      s.fontSize = text.fontSize;
      s.wrap = text.wrap;
      s.size = size;
      velmora::TextLayoutResult r = velmora::TextLayout::Build(s);
      const std::string where = key + " in language " + std::to_string(language);
      if (r.extent.x > size.x + 0.5f) out.push_back(where + " is too wide");
      // One line may stand taller than its box (the Arabic fonts' lines are high); wrapped lines
      // must fit in it.
      if (r.lines.size() > 1 && r.extent.y > size.y + 0.5f)
        out.push_back(where + " wraps to " + std::to_string(r.lines.size()) + " lines");
    }
    return out;
  }

 private:
  std::vector<std::string> fonts_;
  std::map<std::string, std::vector<std::string>> rows_;
};
