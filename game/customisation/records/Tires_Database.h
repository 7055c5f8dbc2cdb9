#pragma once

#include "engine/reflect/Fields.h"

namespace velmora {

// A car's tyre sizes front and rear, tyre type and brand.
struct Tires_Database {
  int EquipedFrontTyresSize = 0;
  int EquipedRearTyresSize = 0;
  int EquipedTyresType = 0;
  int EquipedTyresBrand = 0;
  Tires_Database() = default;
  Tires_Database(int frontSize, int rearSize, int type, int brand)
      : EquipedFrontTyresSize(frontSize), EquipedRearTyresSize(rearSize), EquipedTyresType(type),
        EquipedTyresBrand(brand) {}
  bool operator==(const Tires_Database&) const = default;
  VELMORA_FIELDS(Tires_Database, EquipedFrontTyresSize, EquipedRearTyresSize, EquipedTyresType,
                 EquipedTyresBrand)
};

}  // namespace velmora
