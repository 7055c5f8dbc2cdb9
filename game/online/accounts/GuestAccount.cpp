#include "game/online/accounts/GuestAccount.h"

#include <cstdio>
#include <string>

#include "engine/core/Random.h"

namespace velmora {
namespace {

// Printed in general format with the given significant digits.
std::string General(float v, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
  return buf;
}

}  // namespace

Account_Database_Profile GuestAccount::New() {
  Account_Database_Profile a;
  a.AccountPlatform = Account_Database_Profile::kGuestPlatform;
  a.AccountPlatformIndx = 0;
  a.AccountEmail = "NoEmail";
  a.AccountID = "Player_#" + General(Random::Range(0.0f, 1e15f), 15);
  a.AccountPlayerName = a.AccountID;
  a.AccountDrivingLicenseID = "#" + General(Random::Range(0.0f, 1e10f), 10);
  a.AccountPlayerAvatar = 0;
  return a;
}

}  // namespace velmora
