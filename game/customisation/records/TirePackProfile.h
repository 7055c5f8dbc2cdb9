#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Fields.h"
#include "game/customisation/records/TireTypeProfile.h"

namespace velmora {

// A bought tyre pack.
struct TirePackProfile {
  std::string TireTypeName;
  std::vector<TireTypeProfile> TireProfile;
  TirePackProfile() = default;
  TirePackProfile(std::string tireTypeName, std::vector<TireTypeProfile> tireProfile)
      : TireTypeName(std::move(tireTypeName)), TireProfile(std::move(tireProfile)) {}
  bool operator==(const TirePackProfile&) const = default;
  VELMORA_FIELDS(TirePackProfile, TireTypeName, TireProfile)
};

}  // namespace velmora
