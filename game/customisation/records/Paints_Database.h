/*
 * Holds one car's paint choices as parallel lists, lists them as reflected fields and gives the
 * index lists a floor of 0 in its read check.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// Paint per painted part; the four lists are index-aligned.
struct Paints_Database {
  std::vector<std::string> PartTag;
  std::vector<std::string> EquipedPaintType;
  std::vector<int> EquipedPaintTypeIndx;
  std::vector<int> EquipedPaintIndx;
  Paints_Database() = default;
  // Does not compare the lists, so the caller must pass them with equal lengths and in the same
  // part order.
  Paints_Database(std::vector<std::string> partTag, std::vector<std::string> paintType,
                  std::vector<int> paintTypeIndx, std::vector<int> paintIndx)
      : PartTag(std::move(partTag)), EquipedPaintType(std::move(paintType)),
        EquipedPaintTypeIndx(std::move(paintTypeIndx)), EquipedPaintIndx(std::move(paintIndx)) {}
  bool operator==(const Paints_Database&) const = default;
  void CheckRead(reflect::ReadContext& ctx) {
    // Loops by reference, so the check works on the stored element and not on a copy.
    for (int& i : EquipedPaintTypeIndx) reflect::AtLeast(ctx, "EquipedPaintTypeIndx", i, 0);
    for (int& i : EquipedPaintIndx) reflect::AtLeast(ctx, "EquipedPaintIndx", i, 0);
  }
  VELMORA_FIELDS(Paints_Database, PartTag, EquipedPaintType, EquipedPaintTypeIndx, EquipedPaintIndx)
};

}  // namespace velmora
