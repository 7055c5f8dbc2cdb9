/*
 * Gives tests a car made only of the components that customisation needs, and direct access to its
 * files on disk. Spawn builds the account paths, the car and its holder, and leaves the holder's
 * two components in record and tyres. Write and Stored take a file name within Folder() and do not
 * depend on Spawn.
 */
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/customisation/CarTiresData.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/shell/saves/Paths_Master.h"
#include "support/EngineFixture.h"

// A bare own car (no model) of the account "G1" with its customisation holder on.
class OwnCarFixture : public EngineFixture {
 protected:
  std::string Folder() const { return dataDir + "/Resources/G1/PlayerCars/CarsCustomizations/"; }
  std::string PlayerData() const { return dataDir + "/Resources/G1/PlayerData/"; }
  // Runs no frames itself, so a test can still change the fields of the new objects before it
  // steps the engine.
  velmora::GameObject* Spawn(const std::string& name, int id) {
    using namespace velmora;
    auto* paths = GameObject::Create("Paths")->AddComponent<Paths_Master>();
    paths->ActivePlayerProfile_ID = "G1";
    paths->setupPaths = true;
    GameObject* car = GameObject::Create(name);
    car->AddComponent<Car>();
    auto* profile = car->AddComponent<Car_Profile>();
    profile->CarName = name;
    profile->CarID = id;
    GameObject* holder = GameObject::Create("Customizations");
    // The customisation components live on a child object, apart from Car and Car_Profile on the
    // car itself.
    holder->transform()->SetParent(car->transform());
    record = holder->AddComponent<Car_Customizations_Database>();
    tyres = holder->AddComponent<CarTiresData>();
    return car;
  }
  // Takes raw text instead of a record, so a test can also store content that no record would
  // produce.
  void Write(const std::string& file, const std::string& text) {
    velmora::Files::CreateDirectories(Folder());
    ASSERT_TRUE(velmora::Files::WriteAtomic(Folder() + file, text));
  }
  velmora::Car_CustomizationsDatabaseMaster Stored(const std::string& file) {
    velmora::Car_CustomizationsDatabaseMaster_Profile read;
    EXPECT_EQ(velmora::SaveFile::Read(Folder() + file, read), velmora::LoadResult::Loaded) << file;
    // The file holds a wrapper record; only the inner part is handed back.
    return read.car_CustomizationsDatabaseMaster;
  }
  velmora::Car_Customizations_Database* record = nullptr;
  velmora::CarTiresData* tyres = nullptr;
};
