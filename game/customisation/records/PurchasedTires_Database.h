#pragma once
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// The bought tyres file: one owned flag per tyre type and per brand.
struct PurchasedTires_Database {
  std::vector<int> PurchasedTyresTypes;
  std::vector<int> PurchasedTyresBrands;
  PurchasedTires_Database() = default;
  PurchasedTires_Database(std::vector<int> types, std::vector<int> brands)
      : PurchasedTyresTypes(std::move(types)), PurchasedTyresBrands(std::move(brands)) {}
  bool operator==(const PurchasedTires_Database&) const = default;
  VELMORA_FIELDS(PurchasedTires_Database, PurchasedTyresTypes, PurchasedTyresBrands)
};

}  // namespace velmora
