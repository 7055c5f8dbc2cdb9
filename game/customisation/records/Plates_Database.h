#pragma once
#include <vector>

#include "engine/reflect/Fields.h"

namespace velmora {

// A car's number plate: background and one character index per position.
struct Plates_Database {
  int PlateSkinIndx = 0;
  std::vector<int> PlateCharactersIndxs;
  Plates_Database() = default;
  Plates_Database(int plateSkinIndx, std::vector<int> charactersIndxs)
      : PlateSkinIndx(plateSkinIndx), PlateCharactersIndxs(std::move(charactersIndxs)) {}
  bool operator==(const Plates_Database&) const = default;
  VELMORA_FIELDS(Plates_Database, PlateSkinIndx, PlateCharactersIndxs)
};

}  // namespace velmora
