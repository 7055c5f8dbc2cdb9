#pragma once

#include "engine/reflect/Record.h"
#include "game/customisation/records/TireTypeProfile.h"
#include "game/customisation/records/Tires_Database.h"

namespace velmora {

// The tyre type fitted now, by its index in the tyre table.
struct Active_TireTypeProfileDatabase {
  int TireTypeIndx = 0;
  velmora::TireTypeProfile TireTypeProfile;  // named after its type
  Active_TireTypeProfileDatabase() = default;
  Active_TireTypeProfileDatabase(int tireTypeIndx, velmora::TireTypeProfile profile)
      : TireTypeIndx(tireTypeIndx), TireTypeProfile(std::move(profile)) {}
  bool operator==(const Active_TireTypeProfileDatabase&) const = default;
  void CheckRead(reflect::ReadContext& ctx) {
    reflect::Clamp(ctx, "TireTypeIndx", TireTypeIndx, 0, Tires_Database::kTypes - 1);
  }
  VELMORA_FIELDS(Active_TireTypeProfileDatabase, TireTypeIndx, TireTypeProfile)
};

}  // namespace velmora
