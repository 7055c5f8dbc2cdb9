#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/ui/ButtonSwitcher.h"

// The parts of a card a screen fills, and the selection look of its switcher; shared by the card
// screens of every scene.
namespace velmora::cards {

inline ButtonSwitcher* SwitcherOf(GameObject* o) { return o ? o->GetComponent<ButtonSwitcher>() : nullptr; }

// Drawn as the selected card now.
inline void Select(GameObject* o) {
  if (auto* s = SwitcherOf(o)) s->OptionManualSelection = true;
}

// Drawn as not selected now.
inline void Unselect(GameObject* o) {
  if (auto* s = SwitcherOf(o)) {
    s->isOptionSelected = true;
    s->OptionManualDisable = true;
  }
}

// The card's part of that marker, inactive ones too.
template <class Part>
Part* PartOf(const Component* card) {
  return card ? card->gameObject()->GetComponentInChildren<Part>(true) : nullptr;
}

// The part shown, and its label.
inline Text* Shown(Component* part) {
  if (!part) return nullptr;
  part->gameObject()->SetActive(true);
  return part->gameObject()->GetComponent<Text>();
}

inline void SetText(Component* part, const std::string& text) { OptionLists::ShowPlain(Shown(part), text); }

// The label shows a language-table key, with fill in place of its "{0}".
inline void SetKey(Component* part, const std::string& key, const std::string& fill = {}) {
  OptionLists::ShowKey(Shown(part), key, fill);
}

}  // namespace velmora::cards
