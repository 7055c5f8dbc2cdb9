#pragma once
#include <algorithm>
#include <string>

#include "game/shell/ui/ListCard.h"
#include "game/shell/ui/cards/CardParts.h"
#include "game/customisation/TyreSetPanel.h"
#include "game/world/station/GameplayGasStation_Master.h"

// The station screen's card helpers, shared by the sources of its tabs.
namespace velmora::station {

using cards::PartOf;
using cards::Select;
using cards::SetKey;
using cards::SetText;
using cards::Shown;
using cards::SwitcherOf;
using cards::Unselect;

inline void ShowStock(Component* label, int sets) {
  SetKey(label, TyreSetPanel::StockKey(sets), std::to_string(std::max(sets, 0)));
}

}  // namespace velmora::station
