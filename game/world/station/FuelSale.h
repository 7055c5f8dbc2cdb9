#pragma once
#include "game/shell/saves/GasProfile.h"

namespace velmora {

// What one fuel card sells into a tank: the litres that fit and their price. Cash packs charge
// only for the litres that fit (rounded to whole money); a gold pack fills the tank for its
// price; a video pack is the refill card's and sells nothing here.
struct FuelSale {
  enum class Kind { Cash, Golds, Video, Nothing };

  Kind kind = Kind::Nothing;
  float litres = 0.0f;
  int price = 0;

  static FuelSale For(const GasProfile& pack, float tank, float fullTank);
};

}  // namespace velmora
