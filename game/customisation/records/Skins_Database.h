#pragma once
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// A car's skins: the fitted one (-1 for none) and one owned flag per skin.
struct Skins_Database {
  int EquipedSkin = 0;
  std::vector<int> PurchasedSkins;
  Skins_Database() = default;
  Skins_Database(int equipedSkin, std::vector<int> purchasedSkins)
      : EquipedSkin(equipedSkin), PurchasedSkins(std::move(purchasedSkins)) {}
  bool operator==(const Skins_Database&) const = default;
  void CheckRead(reflect::ReadContext& ctx) {
    reflect::AtLeast(ctx, "EquipedSkin", EquipedSkin, -1);
    for (int& f : PurchasedSkins) reflect::Clamp(ctx, "PurchasedSkins", f, 0, 1);
  }
  VELMORA_FIELDS(Skins_Database, EquipedSkin, PurchasedSkins)
};

}  // namespace velmora
