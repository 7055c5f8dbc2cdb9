#pragma once
#include <string>

#include "game/online/accounts/Account_Database_Profile.h"

namespace velmora {

// A new guest account: id "Player_#" + a number drawn as a single-precision float below 10^15 and
// printed with 15 significant digits, the driving-licence number "#" + one below 10^10 with 10, no
// e-mail, avatar 0. Its name is the name pattern with the id's last four digits in place of "{0}"
// ("Driver 8624"), so the header does not show the raw id as a name; the id without a pattern.
class GuestAccount {
 public:
  static Account_Database_Profile New(const std::string& namePattern);
};

}  // namespace velmora
