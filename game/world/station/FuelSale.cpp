/*
 * Turns a pack and a tank level into a sale. With both price flags down it is a cash pack; with
 * both up it sells nothing.
 */
#include "game/world/station/FuelSale.h"

#include <algorithm>
#include <cmath>

namespace velmora {

FuelSale FuelSale::For(const GasProfile& pack, float tank, float fullTank) {
  FuelSale sale;
  const float room = std::max(fullTank - tank, 0.0f);
  if (pack.isGoldPrice == pack.isVideoAdPrice) {
    if (pack.isGoldPrice || pack.GasAmount <= 0 || room <= 0.0f) return sale;
    sale.kind = Kind::Cash;
    sale.litres = std::min(static_cast<float>(pack.GasAmount), room);
    // A 20-litre pack priced 100 with room for 5 litres costs 25.
    sale.price = static_cast<int>(std::lround(pack.GasMoneyPrice * (sale.litres / pack.GasAmount)));
  } else if (pack.isGoldPrice) {
    if (room <= 0.0f) return sale;
    sale.kind = Kind::Golds;
    sale.litres = room;
    sale.price = pack.GasGoldPrice;
  } else {
    sale.kind = Kind::Video;
  }
  return sale;
}

}  // namespace velmora
