/*
 * Holds one gas pack's name, prices and amount as a plain value.
 */
#pragma once
#include <string>

#include "engine/reflect/Record.h"

namespace velmora {

// A gas pack on sale.
struct GasProfile {
  std::string GasPacks;
  bool isGoldPrice = false;
  bool isVideoAdPrice = false;
  int GasMoneyPrice = 0;
  int GasGoldPrice = 0;
  int GasAmount = 0;
  GasProfile() = default;
  // goldPrice is the flag and goldPriceValue the amount; bool and int convert silently, so a
  // swapped argument still compiles.
  GasProfile(std::string gasPacks, bool goldPrice, bool videoAdPrice, int moneyPrice, int goldPriceValue,
             int amount)
      : GasPacks(std::move(gasPacks)), isGoldPrice(goldPrice), isVideoAdPrice(videoAdPrice),
        GasMoneyPrice(moneyPrice), GasGoldPrice(goldPriceValue), GasAmount(amount) {}
  bool operator==(const GasProfile&) const = default;
  VELMORA_FIELDS(GasProfile, GasPacks, isGoldPrice, isVideoAdPrice, GasMoneyPrice, GasGoldPrice, GasAmount)
};

}  // namespace velmora
