/*
 * Loads the account list, falls back to rebuilding it from the copies in the account folders, and
 * picks the active entry. Read tries the list first and calls Rebuild only when that fails.
 * ActiveEntry works on the list in memory and checks ids through AccountFolder before an index is
 * returned.
 */
#include "game/online/accounts/AccountListFile.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "game/online/accounts/AccountFolder.h"
#include "game/online/accounts/PlayerProfile_Cloud_Database.h"

namespace velmora {

LoadResult AccountListFile::Read(const std::string& folder, const std::string& saveRoot,
                                 PlayerProfiles_Local_Database& list) {
  const std::string path = folder + kFileName;
  const LoadResult read = SaveFile::Read(path, list);
  if (read == LoadResult::Loaded) return read;
  // Built separately, so entries reach the caller's list only when the rebuild found at least one
  // account; otherwise the first read's result is returned.
  PlayerProfiles_Local_Database rebuilt;
  if (!Rebuild(saveRoot, rebuilt)) return read;
  list = rebuilt;
  Log::Warning("accounts: the account list was rebuilt from ", list.PlayerProfiles_Database_Profiles.size(),
               " account copies; active: ", list.ActiveAccountPlatformID);
  // A failed write is not fatal: the list in memory is complete, and the rebuild can be repeated
  // on the next read.
  if (!SaveFile::Write(path, list)) Log::Error("accounts: the rebuilt account list could not be written");
  return LoadResult::Loaded;
}

bool AccountListFile::Rebuild(const std::string& saveRoot, PlayerProfiles_Local_Database& list) {
  int64_t newest = 0;
  for (const std::string& id : Files::ListFolders(saveRoot)) {
    // With root "saves/" and id "a1" this is "saves/a1/PlayerProfile/PlayerProfilesData.json"; the
    // copy has the same file name as the list but holds one account.
    const std::string copyPath = saveRoot + id + kCopyFolder + kFileName;
    PlayerProfile_Cloud_Database copy;
    if (!Files::Exists(copyPath) || SaveFile::Read(copyPath, copy) != LoadResult::Loaded) continue;
    const Account_Database_Profile& account = copy.PlayerProfile_Cloud_Database_Profile;
    // A copy speaks only for the folder it is in.
    if (account.AccountID != id || !AccountFolder::Of(saveRoot, id)) {
      Log::Warning("accounts: the account copy in \"", id, "\" names another account; not used");
      continue;
    }
    list.PlayerProfiles_Database_Profiles.push_back(account);
    const int64_t written = Files::ModifiedTime(copyPath).value_or(0);
    // The first accepted copy becomes active even if its time is unknown and counts as 0. Later
    // ones must be strictly newer: times 50, 80, 80 select the second.
    if (list.ActiveAccountPlatformID.empty() || written > newest) {
      newest = written;
      list.ActiveAccountPlatform = account.AccountPlatform;
      list.ActiveAccountPlatformID = account.AccountID;
    }
  }
  return !list.PlayerProfiles_Database_Profiles.empty();
}

int AccountListFile::ActiveEntry(const PlayerProfiles_Local_Database& list, const std::string& saveRoot) {
  const auto& entries = list.PlayerProfiles_Database_Profiles;
  auto usable = [&](const Account_Database_Profile& e) {
    // Platform is tested first, so a refused id is logged only for entries of the active platform.
    if (e.AccountPlatform != list.ActiveAccountPlatform) return false;
    if (AccountFolder::Of(saveRoot, e.AccountID)) return true;
    Log::Error("accounts: refused account id \"", e.AccountID, "\": it cannot name a save folder");
    return false;
  };
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].AccountID == list.ActiveAccountPlatformID && usable(entries[i])) return static_cast<int>(i);
  // Only guests may fall back to another entry; other platforms need the exact id.
  if (list.ActiveAccountPlatform != Account_Database_Profile::kGuestPlatform) return -1;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].AccountID != list.ActiveAccountPlatformID && usable(entries[i])) return static_cast<int>(i);
  return -1;
}

}  // namespace velmora
