#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// Declares the online subsystem's save records; it has no behaviour.
class Playfab_SharedDatabaseProfiles_Master : public Component {
 public:
  // One local account.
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

  // The device's account list.
  struct PlayerProfiles_Local_Database {
    std::string ActiveAccountPlatform;
    std::string ActiveAccountPlatformID;
    std::vector<Account_Database_Profile> PlayerProfiles_Database_Profiles;
    VELMORA_FIELDS(PlayerProfiles_Local_Database, ActiveAccountPlatform, ActiveAccountPlatformID,
                   PlayerProfiles_Database_Profiles)
  };

  // The per-account copy of the active account's record, carried by the cloud save.
  struct PlayerProfile_Cloud_Database {
    Account_Database_Profile PlayerProfile_Cloud_Database_Profile;
    VELMORA_FIELDS(PlayerProfile_Cloud_Database, PlayerProfile_Cloud_Database_Profile)
  };
};

}  // namespace velmora
