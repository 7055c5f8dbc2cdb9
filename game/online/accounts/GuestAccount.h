#pragma once
#include "game/online/accounts/Account_Database_Profile.h"

namespace velmora {

// A new guest account: id and name "Player_#" + a number drawn as a single-precision float below
// 10^15 and printed with 15 significant digits, the driving-licence number "#" + one below 10^10
// with 10, no e-mail, avatar 0.
class GuestAccount {
 public:
  static Account_Database_Profile New();
};

}  // namespace velmora
