/*
 * Feeds arbitrary bytes to the shared round-trip check as a PlayerProfile_Cloud_Database record.
 */
#include "fuzz/FuzzRecord.h"
#include "game/online/accounts/PlayerProfile_Cloud_Database.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velmora::fuzz::ReadWriteRead<velmora::PlayerProfile_Cloud_Database>(data, size);
  return 0;
}
