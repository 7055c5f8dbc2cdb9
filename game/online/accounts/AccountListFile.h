#pragma once
#include <string>

#include "engine/io/SaveFile.h"
#include "game/online/accounts/PlayerProfiles_Local_Database.h"

namespace velmora {

// The device's account list file, read by its one name. Every account folder also holds a copy
// of its own account record, so a list that is unreadable or gone is rebuilt from those copies
// instead of orphaning the accounts, their money and their cars.
class AccountListFile {
 public:
  static constexpr const char* kFileName = "PlayerProfilesData.json";
  static constexpr const char* kCopyFolder = "/PlayerProfile/";

  // Loaded when a list was read or rebuilt (and written back); Missing when there is neither a
  // list nor a copy; Corrupt when the list was set aside and no copy could replace it.
  static LoadResult Read(const std::string& folder, const std::string& saveRoot, PlayerProfiles_Local_Database& list);
  // The index of the active account: the entry of the active platform and id or, for a guest,
  // the first guest entry when none has the active id; -1 for none. Entries whose id cannot
  // name a save folder are passed over, with a log line.
  static int ActiveEntry(const PlayerProfiles_Local_Database& list, const std::string& saveRoot);

 private:
  // Entries from the copies in the account folders; the copy written last is the active account.
  static bool Rebuild(const std::string& saveRoot, PlayerProfiles_Local_Database& list);
};

}  // namespace velmora
