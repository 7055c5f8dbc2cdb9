#pragma once

#include "engine/reflect/Record.h"

namespace velmora {

// The last owned-car id handed out; a bought car gets the counter plus one.
struct PlayerCarsID_Database {
  int Car_ID_Count = 0;
  bool operator==(const PlayerCarsID_Database&) const = default;
  void CheckRead(reflect::ReadContext& ctx) { reflect::AtLeast(ctx, "Car_ID_Count", Car_ID_Count, 0); }
  VELMORA_FIELDS(PlayerCarsID_Database, Car_ID_Count)
};

}  // namespace velmora
