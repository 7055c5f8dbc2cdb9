#pragma once
#include <string>

#include "engine/reflect/Fields.h"

namespace velmora {

// A tyre type as owned, with its remaining usage.
struct TireTypeProfile {
  std::string TireType;
  float TireUsage = 0;
  float TireUsageWaitingTime = 0;
  int TirePrice = 0;
  TireTypeProfile() = default;
  TireTypeProfile(std::string tireType, float usage, float usageWaitingTime, int price)
      : TireType(std::move(tireType)), TireUsage(usage), TireUsageWaitingTime(usageWaitingTime),
        TirePrice(price) {}
  bool operator==(const TireTypeProfile&) const = default;
  VELMORA_FIELDS(TireTypeProfile, TireType, TireUsage, TireUsageWaitingTime, TirePrice)
};

}  // namespace velmora
