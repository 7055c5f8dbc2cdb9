#pragma once

#include "engine/reflect/Record.h"
#include "game/online/accounts/Account_Database_Profile.h"

namespace velmora {

// The per-account copy of the active account's record, carried by the cloud save.
struct PlayerProfile_Cloud_Database {
  Account_Database_Profile PlayerProfile_Cloud_Database_Profile;
  VELMORA_FIELDS(PlayerProfile_Cloud_Database, PlayerProfile_Cloud_Database_Profile)
};

}  // namespace velmora
