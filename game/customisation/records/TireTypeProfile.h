/*
 * Describes one owned tyre set by type, usage, waiting time and price, and bounds the numbers in
 * its read check.
 */
#pragma once
#include <string>

#include "engine/reflect/Record.h"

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
  void CheckRead(reflect::ReadContext& ctx) {
    // A usage of 130 is held to 100 and one of -5 to 0. The price below has a floor but no
    // ceiling.
    reflect::Clamp(ctx, "TireUsage", TireUsage, 0.0f, 100.0f);
    reflect::Clamp(ctx, "TireUsageWaitingTime", TireUsageWaitingTime, 0.0f, 10.0f);
    reflect::AtLeast(ctx, "TirePrice", TirePrice, 0);
  }
  VELMORA_FIELDS(TireTypeProfile, TireType, TireUsage, TireUsageWaitingTime, TirePrice)
};

}  // namespace velmora
