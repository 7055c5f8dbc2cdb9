#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/io/Assets.h"
#include "engine/text/ArabicText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/texts/LanguageSettings_Master.h"
#include "game/shell/texts/LanguageTable.h"
#include "game/shell/texts/Languages_Master.h"

// Whether the text of a language-table key fits a label's box in each language of the language
// page, laid out with that language's font, direction and tag as the game lays it out.
class LabelFit {
 public:
  explicit LabelFit(const velmora::LanguageSettings_Master& page) : page_(page) {
    auto table = velmora::Assets::ReadText(velmora::Languages_Master().languagesTextAsset);
    for (const std::string& row : velmora::LanguageTable::CutRows(table.value_or(""))) {
      auto cells = velmora::LanguageTable::CutCells(row);
      if (!cells.empty()) rows_[cells[0]] = cells;
    }
  }
  bool HasKey(const std::string& key) const { return rows_.count(key) > 0; }

  // What does not fit, one line per language; empty when the key fits everywhere (fill goes in
  // place of the text's "{0}").
  std::vector<std::string> Misfits(const velmora::Text& text, const velmora::RectTransform& box,
                                   const std::string& key, const std::string& fill = {}) const {
    std::vector<std::string> out;
    auto row = rows_.find(key);
    if (row == rows_.end()) return {"no row \"" + key + "\""};
    const std::vector<std::string>& fonts = page_.languagesKeysFontAsset;
    for (size_t language = 0; language < fonts.size() && language + 1 < row->second.size(); ++language) {
      const int index = static_cast<int>(language);
      velmora::TextLayoutSettings s = Settings(text, box);
      s.text = velmora::LanguageTable::Fill(velmora::LanguageTable::LineBreaks(row->second[language + 1]), fill);
      if (index == velmora::LanguageTable::kRightToLeftLanguage) s.text = velmora::ArabicText::Prepare(s.text, false, true);
      s.direction = page_.LanguageDirection(index);
      s.language = page_.LanguageTag(index);
      s.font = fonts[language];
      Check(s, key + " in language " + std::to_string(language), out);
    }
    return out;
  }

  // A text that is no table key (a car's name) in the label's own font, each misfit led by the
  // label's path.
  static std::vector<std::string> PlainMisfitsOf(const velmora::Text* label, const std::string& text) {
    if (!label) return {"no label for \"" + text + "\""};
    const auto* box = label->gameObject()->GetComponent<velmora::RectTransform>();
    const std::string path = label->transform()->Path();
    if (!box) return {path + " has no box"};
    velmora::TextLayoutSettings s = Settings(*label, *box);
    s.text = text;
    s.font = label->font;
    std::vector<std::string> out;
    Check(s, "\"" + text + "\"", out);
    for (std::string& misfit : out) misfit = path + ": " + misfit;
    return out;
  }

  // The same for a label the game fills with a key as it runs, each misfit led by the label's path.
  std::vector<std::string> MisfitsOf(const velmora::Text* label, const std::string& key,
                                     const std::string& fill = {}) const {
    if (!label) return {"no label for \"" + key + "\""};
    const auto* box = label->gameObject()->GetComponent<velmora::RectTransform>();
    const std::string path = label->transform()->Path();
    if (!box) return {path + " has no box"};
    std::vector<std::string> out = Misfits(*label, *box, key, fill);
    for (std::string& misfit : out) misfit = path + ": " + misfit;
    return out;
  }

 private:
  static velmora::TextLayoutSettings Settings(const velmora::Text& text, const velmora::RectTransform& box) {
    velmora::TextLayoutSettings s;
    s.fontSize = text.fontSize;
    s.wrap = text.wrap;
    s.size = box.rect().size;
    return s;
  }
  static void Check(const velmora::TextLayoutSettings& s, const std::string& what, std::vector<std::string>& out) {
    velmora::TextLayoutResult r = velmora::TextLayout::Build(s);
    const std::string where = what + " (" + std::to_string(static_cast<int>(r.extent.x)) + " x " +
                              std::to_string(static_cast<int>(r.extent.y)) + " in " +
                              std::to_string(static_cast<int>(s.size.x)) + " x " +
                              std::to_string(static_cast<int>(s.size.y)) + ")";
    if (r.extent.x > s.size.x + 0.5f) out.push_back(where + " is too wide");
    if (r.extent.y > s.size.y + 0.5f)
      out.push_back(where + " is too tall in " + std::to_string(r.lines.size()) + " line(s)");
  }

  const velmora::LanguageSettings_Master& page_;
  std::map<std::string, std::vector<std::string>> rows_;
};
