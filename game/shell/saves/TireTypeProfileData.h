/*
 * Describes one tyre type by its wear, price and grip, as a plain value that
 * TiresPacksProfilesData wraps with a pack name.
 */
#pragma once
#include <string>

#include "engine/reflect/Record.h"

namespace velmora {

// A row of the tyre-type table.
struct TireTypeProfileData {
  std::string TireType;
  // The shared table starts every type at 100.
  float TireUsage = 0;
  float TireUsageReduceFactor = 0;
  int TirePrice = 0;
  // The two axle grips run from 75 to 105 in the shared table, while the grip and drift values
  // after them run from 0 to 1.
  float FrontTireGripPercentage = 0;
  float RearTireGripPercentage = 0;
  float TireGripPercentage = 0;
  float TireDriftPercentage = 0;
  TireTypeProfileData() = default;
  // The last four floats can be swapped without a compile error.
  TireTypeProfileData(std::string tireType, float usage, float usageReduceFactor, int price, float frontGrip,
                      float rearGrip, float grip, float drift)
      : TireType(std::move(tireType)), TireUsage(usage), TireUsageReduceFactor(usageReduceFactor),
        TirePrice(price), FrontTireGripPercentage(frontGrip), RearTireGripPercentage(rearGrip),
        TireGripPercentage(grip), TireDriftPercentage(drift) {}
  bool operator==(const TireTypeProfileData&) const = default;
  VELMORA_FIELDS(TireTypeProfileData, TireType, TireUsage, TireUsageReduceFactor, TirePrice,
                 FrontTireGripPercentage, RearTireGripPercentage, TireGripPercentage, TireDriftPercentage)
};

}  // namespace velmora
