/*
 * Pairs a list of type names with a list of packs; the ranges for sets, usage and price are set by
 * the nested records.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Record.h"
#include "game/customisation/records/TirePackProfile.h"

namespace velmora {

// The bought tyre packs file.
struct Purchased_TirePacksProfilesDatabase {
  std::vector<std::string> TiresPacksProfilesTypes;
  std::vector<TirePackProfile> TiresPacksProfiles;
  Purchased_TirePacksProfilesDatabase() = default;
  // Takes both lists by value and moves them in, without comparing their lengths.
  Purchased_TirePacksProfilesDatabase(std::vector<std::string> packTypes, std::vector<TirePackProfile> packs)
      : TiresPacksProfilesTypes(std::move(packTypes)), TiresPacksProfiles(std::move(packs)) {}
  bool operator==(const Purchased_TirePacksProfilesDatabase&) const = default;
  VELMORA_FIELDS(Purchased_TirePacksProfilesDatabase, TiresPacksProfilesTypes, TiresPacksProfiles)
};

}  // namespace velmora
