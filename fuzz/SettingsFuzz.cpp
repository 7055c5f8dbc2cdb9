/*
 * Feeds arbitrary bytes to the shared round-trip check as a Settings_Database record.
 */
#include "fuzz/FuzzRecord.h"
#include "game/shell/settings/Settings_Database.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  velmora::fuzz::ReadWriteRead<velmora::Settings_Database>(data, size);
  return 0;
}
