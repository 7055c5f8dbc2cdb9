#pragma once

#include "engine/reflect/Record.h"
#include "game/cars/body/TireIndx.h"

namespace velmora {

// A car's tyre sizes front and rear, tyre type and brand.
struct Tires_Database {
  // Rows of the tyre-types table, sidewall brands, and the last size of tyre model.
  static constexpr int kTypes = 6, kBrands = 5, kLastSize = TireIndx::kLastSize;
  int EquipedFrontTyresSize = 0;
  int EquipedRearTyresSize = 0;
  int EquipedTyresType = 0;
  int EquipedTyresBrand = 0;
  Tires_Database() = default;
  Tires_Database(int frontSize, int rearSize, int type, int brand)
      : EquipedFrontTyresSize(frontSize), EquipedRearTyresSize(rearSize), EquipedTyresType(type),
        EquipedTyresBrand(brand) {}
  bool operator==(const Tires_Database&) const = default;
  void CheckRead(reflect::ReadContext& ctx) {
    reflect::Clamp(ctx, "EquipedFrontTyresSize", EquipedFrontTyresSize, 0, kLastSize);
    reflect::Clamp(ctx, "EquipedRearTyresSize", EquipedRearTyresSize, 0, kLastSize);
    reflect::Clamp(ctx, "EquipedTyresType", EquipedTyresType, 0, kTypes - 1);
    reflect::Clamp(ctx, "EquipedTyresBrand", EquipedTyresBrand, 0, kBrands - 1);
  }
  VELMORA_FIELDS(Tires_Database, EquipedFrontTyresSize, EquipedRearTyresSize, EquipedTyresType,
                 EquipedTyresBrand)
};

}  // namespace velmora
