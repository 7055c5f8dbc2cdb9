#pragma once
#include <cstdint>
#include <string>

namespace velmora {

// Every amount a screen shows (a price, a wallet, a reward) in one form: thousands grouped
// ("25,000"), so a price on a card reads the same as the wallet it is paid from.
class AmountText {
 public:
  static std::string Of(int64_t amount);
};

}  // namespace velmora
