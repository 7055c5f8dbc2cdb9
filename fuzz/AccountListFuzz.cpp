/*
 * Feeds arbitrary bytes to the account list's reader. When they parse, the active entry must be -1
 * or an index into the profiles; anything else aborts the run.
 */
#include "engine/reflect/Fields.h"
#include "fuzz/FuzzRecord.h"
#include "game/online/accounts/AccountListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velmora::fuzz::ReadWriteRead<velmora::PlayerProfiles_Local_Database>(data, size);
  velmora::PlayerProfiles_Local_Database list;
  velmora::Log::SetQuiet(true);
  if (velmora::reflect::ReadText(std::string(reinterpret_cast<const char*>(data), size), list)) {
    const int active = velmora::AccountListFile::ActiveEntry(list, "/nonexistent/Resources/");
    if (active < -1 || active >= static_cast<int>(list.PlayerProfiles_Database_Profiles.size())) std::abort();
  }
  return 0;
}
