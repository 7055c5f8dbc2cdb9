#pragma once
#include <string>

#include "engine/reflect/Record.h"

namespace velmora {

// One local account; its id names the account's save folder.
struct Account_Database_Profile {
  static constexpr const char* kGuestPlatform = "Guest";
  static constexpr const char* kGooglePlatform = "Google";

  std::string AccountPlatform;
  int AccountPlatformIndx = 0;
  std::string AccountEmail;
  std::string AccountID;
  std::string AccountPlayerName;
  std::string AccountDrivingLicenseID;
  int AccountPlayerAvatar = 0;
  // The platform index goes with the platform (0 guest, 1 Google) and picks a platform picture.
  void CheckRead(reflect::ReadContext& ctx) {
    const int platform = AccountPlatform == kGooglePlatform ? 1 : AccountPlatform == kGuestPlatform ? 0 : -1;
    if (platform >= 0) reflect::Clamp(ctx, "AccountPlatformIndx", AccountPlatformIndx, platform, platform);
    else reflect::Clamp(ctx, "AccountPlatformIndx", AccountPlatformIndx, 0, 1);
    reflect::AtLeast(ctx, "AccountPlayerAvatar", AccountPlayerAvatar, -1);
  }
  VELMORA_FIELDS(Account_Database_Profile, AccountPlatform, AccountPlatformIndx, AccountEmail, AccountID,
                 AccountPlayerName, AccountDrivingLicenseID, AccountPlayerAvatar)
};

}  // namespace velmora
