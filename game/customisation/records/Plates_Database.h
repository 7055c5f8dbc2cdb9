/*
 * Holds one car's plate choice as plain indexes, with a read check that sets a floor of 0 for
 * them.
 */
#pragma once
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// A car's number plate: background and one character index per position.
struct Plates_Database {
  int PlateSkinIndx = 0;
  std::vector<int> PlateCharactersIndxs;
  Plates_Database() = default;
  Plates_Database(int plateSkinIndx, std::vector<int> charactersIndxs)
      : PlateSkinIndx(plateSkinIndx), PlateCharactersIndxs(std::move(charactersIndxs)) {}
  bool operator==(const Plates_Database&) const = default;
  void CheckRead(reflect::ReadContext& ctx) {
    reflect::AtLeast(ctx, "PlateSkinIndx", PlateSkinIndx, 0);
    // An empty list runs no checks, so a plate without characters passes as it is.
    for (int& c : PlateCharactersIndxs) reflect::AtLeast(ctx, "PlateCharactersIndxs", c, 0);
  }
  VELMORA_FIELDS(Plates_Database, PlateSkinIndx, PlateCharactersIndxs)
};

}  // namespace velmora
