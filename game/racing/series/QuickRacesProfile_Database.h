#pragma once
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// The quick races' file: one status per race of the ladder, 1 completed, 0 open.
struct QuickRacesProfile_Database {
  std::vector<int> QuickRacesProfilesIndx;
  VELMORA_FIELDS(QuickRacesProfile_Database, QuickRacesProfilesIndx)
};

}  // namespace velmora
