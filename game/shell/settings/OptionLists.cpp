#include "game/shell/settings/OptionLists.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/texts/Text_Ref.h"

namespace velmora {

int OptionLists::Next(int index, int count) {
  if (count <= 0) return 0;
  return index < 0 || index + 1 >= count ? 0 : index + 1;
}

int OptionLists::Previous(int index, int count) {
  if (count <= 0) return 0;
  return index <= 0 || index >= count ? count - 1 : index - 1;
}

int OptionLists::Clamp(int index, int count) { return count <= 0 ? 0 : std::clamp(index, 0, count - 1); }

const std::string& OptionLists::At(const std::vector<std::string>& list, int index) {
  static const std::string none;
  return Inside(index, static_cast<int>(list.size())) ? list[static_cast<size_t>(index)] : none;
}

// The pages show their values every frame while open: a key already on the label is left as
// it stands, or the bare key would overwrite its translation again each frame.
void OptionLists::ShowKey(const Ref<Text>& label, const std::string& key, const std::string& fill) {
  Text* t = label.get();
  if (!t) return;
  auto* ref = t->gameObject()->GetComponent<Text_Ref>();
  if (ref && ref->label == key && ref->fill == fill && !t->text.empty()) return;
  if (!ref) {
    t->text = key;
    return;
  }
  ref->label = key;
  ref->fill = fill;
  // The text at once, so a key never shows; before the table is read, the key until the pass.
  Languages_Master* languages = Languages_Master::instance.get();
  if (languages && languages->Localise(*ref)) return;
  t->text = key;
  ref->GetTextNow = true;
}

void OptionLists::ShowPlain(const Ref<Text>& label, const std::string& text) {
  Text* t = label.get();
  if (!t) return;
  t->text = text;
  if (auto* ref = t->gameObject()->GetComponent<Text_Ref>()) ref->label.clear();
}

}  // namespace velmora
