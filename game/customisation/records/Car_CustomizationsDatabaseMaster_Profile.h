/*
 * Gives a car's customisation data a root record, so the whole master database sits under one
 * named field.
 */
#pragma once

#include "engine/reflect/Record.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster.h"

namespace velmora {

// The root of a per-car customisation file.
struct Car_CustomizationsDatabaseMaster_Profile {
  Car_CustomizationsDatabaseMaster car_CustomizationsDatabaseMaster;
  Car_CustomizationsDatabaseMaster_Profile() = default;
  // Explicit, so that a bare master does not turn into a root record by implicit conversion.
  explicit Car_CustomizationsDatabaseMaster_Profile(
      Car_CustomizationsDatabaseMaster master)
      : car_CustomizationsDatabaseMaster(std::move(master)) {}
  bool operator==(const Car_CustomizationsDatabaseMaster_Profile&) const = default;
  VELMORA_FIELDS(Car_CustomizationsDatabaseMaster_Profile, car_CustomizationsDatabaseMaster)
};

}  // namespace velmora
