#pragma once
#include <string>

#include "engine/reflect/Record.h"
#include "game/shell/saves/TireTypeProfileData.h"

namespace velmora {

// A tyre-pack row: the pack name and its tyre-type row.
struct TiresPacksProfilesData {
  std::string TireTypeName;
  velmora::TireTypeProfileData TireTypeProfileData;  // named after its type
  TiresPacksProfilesData() = default;
  TiresPacksProfilesData(std::string tireTypeName, velmora::TireTypeProfileData data)
      : TireTypeName(std::move(tireTypeName)), TireTypeProfileData(std::move(data)) {}
  bool operator==(const TiresPacksProfilesData&) const = default;
  VELMORA_FIELDS(TiresPacksProfilesData, TireTypeName, TireTypeProfileData)
};

}  // namespace velmora
