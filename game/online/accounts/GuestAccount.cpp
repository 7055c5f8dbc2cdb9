/*
 * Builds a guest's record in memory from two random numbers; adding it to the account list and
 * saving it are left to the caller.
 */
#include "game/online/accounts/GuestAccount.h"

#include <cstdio>
#include <string>

#include "engine/core/Random.h"
#include "game/shell/texts/LanguageTable.h"

namespace velmora {
namespace {

// Printed in general format with the given significant digits.
std::string General(float v, int digits) {
  char buf[64];
  // General format turns to exponent form once the decimal exponent reaches the precision, so a
  // large number below 10^15 needs 15 digits to stay plain.
  std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
  return buf;
}

}  // namespace

Account_Database_Profile GuestAccount::New(const std::string& namePattern) {
  Account_Database_Profile a;
  a.AccountPlatform = Account_Database_Profile::kGuestPlatform;
  a.AccountPlatformIndx = 0;
  a.AccountEmail = "NoEmail";
  a.AccountID = "Player_#" + General(Random::Range(0.0f, 1e15f), 15);
  const std::string digits = a.AccountID.substr(a.AccountID.size() >= 4 ? a.AccountID.size() - 4 : 0);
  a.AccountPlayerName = namePattern.empty() ? a.AccountID : LanguageTable::Fill(namePattern, digits);
  a.AccountDrivingLicenseID = "#" + General(Random::Range(0.0f, 1e10f), 10);
  a.AccountPlayerAvatar = 0;
  return a;
}

}  // namespace velmora
