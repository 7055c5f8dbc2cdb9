#pragma once
#include <string>

#include "engine/reflect/Fields.h"

namespace velmora {

// One local account; its id names the account's save folder.
struct Account_Database_Profile {
  std::string AccountPlatform;
  int AccountPlatformIndx = 0;
  std::string AccountEmail;
  std::string AccountID;
  std::string AccountPlayerName;
  std::string AccountDrivingLicenseID;
  int AccountPlayerAvatar = 0;
  VELMORA_FIELDS(Account_Database_Profile, AccountPlatform, AccountPlatformIndx, AccountEmail, AccountID,
                 AccountPlayerName, AccountDrivingLicenseID, AccountPlayerAvatar)
};

}  // namespace velmora
