#pragma once
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/ListCard.h"
#include "game/world/station/GameplayGasStation_Master.h"

// The station screen's card helpers, shared by the sources of its tabs.
namespace velmora::station {

inline ButtonSwitcher* SwitcherOf(GameObject* o) { return o ? o->GetComponent<ButtonSwitcher>() : nullptr; }

inline void Select(GameObject* o) {
  if (auto* s = SwitcherOf(o)) s->OptionManualSelection = true;
}

inline void Unselect(GameObject* o) {
  if (auto* s = SwitcherOf(o)) {
    s->isOptionSelected = true;
    s->OptionManualDisable = true;
  }
}

template <class Part>
Part* PartOf(ListCard* card) {
  return card ? card->gameObject()->GetComponentInChildren<Part>(true) : nullptr;
}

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

inline void ShowStock(Component* label, int sets) {
  SetKey(label, GameplayGasStation_Master::StockKey(sets), std::to_string(std::max(sets, 0)));
}

}  // namespace velmora::station
