/*
 * Reflected record that keeps a list of account profiles beside two strings for the active
 * account.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Record.h"
#include "game/online/accounts/Account_Database_Profile.h"

namespace velmora {

// The device's account list.
struct PlayerProfiles_Local_Database {
  // Kept apart from the list: nothing here ties this pair to an entry.
  std::string ActiveAccountPlatform;
  std::string ActiveAccountPlatformID;
  std::vector<Account_Database_Profile> PlayerProfiles_Database_Profiles;
  VELMORA_FIELDS(PlayerProfiles_Local_Database, ActiveAccountPlatform, ActiveAccountPlatformID,
                 PlayerProfiles_Database_Profiles)
};

}  // namespace velmora
