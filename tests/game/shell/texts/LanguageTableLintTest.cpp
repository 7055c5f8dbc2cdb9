/*
 * Cuts the project's language table into rows and cells with LanguageTable and gathers the key of
 * each filled row. Those keys are then compared with two groups of users: the message names
 * Languages_Master gives, and the labels of Text_Ref nodes found anywhere in the JSON assets. A
 * key that is used but has no row fails the test, while a row that nothing uses passes.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/io/Assets.h"
#include "engine/reflect/Fields.h"
#include "game/shell/texts/LanguageTable.h"
#include "game/shell/texts/Languages_Master.h"

using namespace velmora;

namespace {
void CollectLabels(const reflect::Json& j, std::set<std::string>& out) {
  if (j.is_object()) {
    // "type" is also a field of some components (an image's kind), so it need not be a name.
    auto type = j.find("type");
    bool textRef = type != j.end() && type->is_string() && *type == "Text_Ref";
    if (textRef && j.contains("label") && j["label"].is_string())
      out.insert(j["label"].get<std::string>());
    // The walk goes on below a matching node too, so a Text_Ref nested at any depth is found.
    for (const auto& [k, v] : j.items()) CollectLabels(v, out);
  } else if (j.is_array()) {
    for (const auto& v : j) CollectLabels(v, out);
  }
}
}  // namespace

TEST(LanguageTableLint, EveryRowHasEveryLanguageAndEveryUsedKeyExists) {
  auto text = Assets::ReadText(Languages_Master().languagesTextAsset);
  ASSERT_TRUE(text.has_value());
  std::vector<std::string> rows = LanguageTable::CutRows(*text);
  // The first cell is the key column, so "Key,ar,en,ur" gives 4 - 1 = 3 languages.
  const size_t languages = LanguageTable::CutCells(rows.at(0)).size() - 1;
  EXPECT_EQ(languages, 3u) << "Arabic, English, Urdu";
  std::set<std::string> keys;
  for (size_t r = 1; r < rows.size(); ++r) {
    std::vector<std::string> cells = LanguageTable::CutCells(rows[r]);
    // A row of bare commas cuts to no cells at all, and cells[0] below would then be out of range.
    if (cells.empty()) continue;
    // CutCells drops empty cells, so a gap in the middle of a row shows up here as a count that is
    // too low.
    EXPECT_EQ(cells.size(), languages + 1) << "row " << r << " \"" << cells[0] << "\"";
    for (size_t language = 1; language < cells.size(); ++language)
      EXPECT_FALSE(cells[language].empty()) << "key \"" << cells[0] << "\" has no text in language " << language - 1;
    // When a key stands twice the later row wins at run time, which would hide the earlier text
    // without a word.
    EXPECT_TRUE(keys.insert(cells[0]).second) << "key \"" << cells[0] << "\" twice";
  }
  for (int i = 0; i < Languages_Master::kMessageKeyCount; ++i) {
    std::string name = Languages_Master::MessageKeyName(static_cast<Languages_Master::MessageKey>(i));
    EXPECT_TRUE(keys.count(name)) << "message " << name;
  }
  std::set<std::string> used;
  for (const std::string& path : Assets::List("", ".json")) {
    auto doc = Assets::ReadText(path);
    if (!doc) continue;
    // With exceptions switched off a malformed file parses to a discarded value, and its labels
    // are left out.
    reflect::Json j = reflect::Json::parse(*doc, nullptr, false);
    if (!j.is_discarded()) CollectLabels(j, used);
  }
  for (const std::string& key : used) EXPECT_TRUE(keys.count(key)) << "label key \"" << key << "\" has no row";
}
