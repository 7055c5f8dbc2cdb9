/*
 * Wraps the list of a car's fitted tyre types as a record of its own, so that it can be stored and
 * compared as one part of the car's customisation.
 */
#pragma once
#include <vector>

#include "engine/reflect/Record.h"
#include "game/customisation/records/Active_TireTypeProfileDatabase.h"

namespace velmora {

// The tyre types fitted to a car with their wear.
struct Active_TireTypeProfile_List_Database {
  // Range checks belong to the entry type, whose CheckRead clamps its tyre index.
  std::vector<Active_TireTypeProfileDatabase> Active_TireTypeProfile_List;
  Active_TireTypeProfile_List_Database() = default;
  // Explicit, so a bare vector does not turn into this record unnoticed.
  explicit Active_TireTypeProfile_List_Database(std::vector<Active_TireTypeProfileDatabase> list)
      : Active_TireTypeProfile_List(std::move(list)) {}
  bool operator==(const Active_TireTypeProfile_List_Database&) const = default;
  VELMORA_FIELDS(Active_TireTypeProfile_List_Database, Active_TireTypeProfile_List)
};

}  // namespace velmora
