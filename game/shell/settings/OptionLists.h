#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace velmora {

// Index arithmetic and label look-ups of the settings pages. Stored indices come from files
// that an older build or a download wrote, so every look-up here stays inside its list.
class OptionLists {
 public:
  // Next: index + 1, or 0 after the last entry; Previous: index - 1, or the last before 0.
  // An index outside the list wraps as if it stood at the other end.
  static int Next(int index, int count);
  static int Previous(int index, int count);
  // The index moved into 0..count-1 (0 for an empty list).
  static int Clamp(int index, int count);
  static bool Inside(int index, int count) { return index >= 0 && index < count; }
  // The entry at index, or "" outside the list.
  static const std::string& At(const std::vector<std::string>& list, int index);
  // Shows a language-table key on a label in the current language, with fill in place of the
  // text's "{0}" (the key itself only until the language table is read).
  static void ShowKey(const Ref<Text>& label, const std::string& key, const std::string& fill = {});
  // Shows plain text that is not translated.
  static void ShowPlain(const Ref<Text>& label, const std::string& text);
};

}  // namespace velmora
