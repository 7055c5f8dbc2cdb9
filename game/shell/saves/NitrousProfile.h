/*
 * Holds one nitrous pack's name and prices as a plain value, with no amount field.
 */
#pragma once
#include <string>

#include "engine/reflect/Record.h"

namespace velmora {

// A nitrous pack on sale.
struct NitrousProfile {
  std::string NitrousPacks;
  bool isGoldPrice = false;
  bool isVideoAdPrice = false;
  int NitrousMoneyPrice = 0;
  int NitrousGoldPrice = 0;
  NitrousProfile() = default;
  NitrousProfile(std::string nitrousPacks, bool goldPrice, bool videoAdPrice, int moneyPrice, int goldPriceValue)
      : NitrousPacks(std::move(nitrousPacks)), isGoldPrice(goldPrice), isVideoAdPrice(videoAdPrice),
        NitrousMoneyPrice(moneyPrice), NitrousGoldPrice(goldPriceValue) {}
  // Equality picks up a new member by itself; the VELMORA_FIELDS list below must be extended by
  // hand.
  bool operator==(const NitrousProfile&) const = default;
  VELMORA_FIELDS(NitrousProfile, NitrousPacks, isGoldPrice, isVideoAdPrice, NitrousMoneyPrice, NitrousGoldPrice)
};

}  // namespace velmora
