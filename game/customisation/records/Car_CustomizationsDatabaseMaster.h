/*
 * Gathers one car's customisation into a single record whose parts are records themselves. Code
 * changes a part in place: the plates screen, for instance, swaps plates_Database when ordering
 * and puts the old one back if the order is undone. Comparison and the field list cover the same
 * members.
 */
#pragma once
#include <string>

#include "engine/reflect/Record.h"
#include "game/customisation/records/Active_TireTypeProfileDatabase.h"
#include "game/customisation/records/Active_TireTypeProfile_List_Database.h"
#include "game/customisation/records/CarBuilds_Database.h"
#include "game/cars/mechanics/CarSkills_Database.h"
#include "game/customisation/records/Paints_Database.h"
#include "game/customisation/records/Plates_Database.h"
#include "game/customisation/records/Rims_Database.h"
#include "game/customisation/records/Skins_Database.h"
#include "game/customisation/records/Tires_Database.h"

namespace velmora {

// One car's customisation: its name and id (the file name) and the nine parts.
struct Car_CustomizationsDatabaseMaster {
  std::string CarName;
  int CarID = 0;
  Paints_Database paints_Database;
  Skins_Database skins_Database;
  // Replaced as a whole, skin and characters together, by CarPlates_Master.
  Plates_Database plates_Database;
  Rims_Database rims_Database;
  Active_TireTypeProfileDatabase active_TireTypeProfileDatabase;
  Active_TireTypeProfile_List_Database active_TireTypeProfile_List_Database;
  Tires_Database tires_Database;
  CarSkills_Database carSkills_Database;
  CarBuilds_Database carBuilds_Database;
  Car_CustomizationsDatabaseMaster() = default;
  // Parts come by value and are moved on, so a caller handing over temporaries avoids copying
  // their vectors. Parameters follow the order of the members, which is also the order of
  // initialisation.
  Car_CustomizationsDatabaseMaster(std::string carName, int carID, Paints_Database paints, Skins_Database skins,
                                   Plates_Database plates, Rims_Database rims,
                                   Active_TireTypeProfileDatabase activeTireType,
                                   Active_TireTypeProfile_List_Database activeTireTypes, Tires_Database tires,
                                   CarSkills_Database carSkills, CarBuilds_Database carBuilds)
      : CarName(std::move(carName)), CarID(carID), paints_Database(std::move(paints)),
        skins_Database(std::move(skins)), plates_Database(std::move(plates)), rims_Database(std::move(rims)),
        active_TireTypeProfileDatabase(std::move(activeTireType)),
        active_TireTypeProfile_List_Database(std::move(activeTireTypes)), tires_Database(std::move(tires)),
        carSkills_Database(std::move(carSkills)), carBuilds_Database(std::move(carBuilds)) {}
  // Compares member by member, so it takes in a newly added member without a change here.
  bool operator==(const Car_CustomizationsDatabaseMaster&) const = default;
  // A negative id read from a file becomes 0. Ranges inside the parts are left to their own
  // records, as CarBuilds_Database does in holding its owned flags to 0 or 1.
  void CheckRead(reflect::ReadContext& ctx) { reflect::AtLeast(ctx, "CarID", CarID, 0); }
  // Unlike the comparison, this list does not grow by itself: a new member must be named here to
  // be read and written.
  VELMORA_FIELDS(Car_CustomizationsDatabaseMaster, CarName, CarID, paints_Database, skins_Database,
                 plates_Database, rims_Database, active_TireTypeProfileDatabase,
                 active_TireTypeProfile_List_Database, tires_Database, carSkills_Database, carBuilds_Database)
};

}  // namespace velmora
