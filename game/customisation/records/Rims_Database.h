/*
 * Records which rims a car wears on each axle and which it owns. Each axle has a name and an
 * index, and the read check covers the indexes and the owned flags but not the names.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// A car's rims, front and rear, and one owned flag per rim.
struct Rims_Database {
  // Nothing here ties a name to its index, so a change of rims has to set both.
  std::string EquipedFrontRimsName;
  int EquipedFrontRimsIndx = 0;
  std::string EquipedRearRimsName;
  int EquipedRearRimsIndx = 0;
  std::vector<int> PurchasedRims;
  Rims_Database() = default;
  Rims_Database(std::string frontName, int frontIndx, std::string rearName, int rearIndx,
                std::vector<int> purchasedRims)
      : EquipedFrontRimsName(std::move(frontName)), EquipedFrontRimsIndx(frontIndx),
        EquipedRearRimsName(std::move(rearName)), EquipedRearRimsIndx(rearIndx),
        PurchasedRims(std::move(purchasedRims)) {}
  bool operator==(const Rims_Database&) const = default;
  void CheckRead(reflect::ReadContext& ctx) {
    reflect::AtLeast(ctx, "EquipedFrontRimsIndx", EquipedFrontRimsIndx, 0);
    reflect::AtLeast(ctx, "EquipedRearRimsIndx", EquipedRearRimsIndx, 0);
    // Flags are held to 0 or 1: a stored 7 counts as 1.
    for (int& f : PurchasedRims) reflect::Clamp(ctx, "PurchasedRims", f, 0, 1);
  }
  VELMORA_FIELDS(Rims_Database, EquipedFrontRimsName, EquipedFrontRimsIndx, EquipedRearRimsName,
                 EquipedRearRimsIndx, PurchasedRims)
};

}  // namespace velmora
