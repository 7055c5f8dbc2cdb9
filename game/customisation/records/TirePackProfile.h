#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Record.h"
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
  // Spare sets of one type: far more than a player buys in years of play.
  static constexpr size_t kMostSets = 10000;
  void CheckRead(reflect::ReadContext& ctx) { reflect::KeepFirst(ctx, "TireProfile", TireProfile, kMostSets); }
  VELMORA_FIELDS(TirePackProfile, TireTypeName, TireProfile)
};

}  // namespace velmora
