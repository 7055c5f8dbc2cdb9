#pragma once
#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster_Profile.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "support/KillFixture.h"

// A returning player at home with one car, the Sandstorm 1, whose file stores its tyres, its rims
// and the parts given, so nothing but the purchase under test writes the car's file.
class HomeCarKillFixture : public KillFixture {
 protected:
  // Fresh saves from Seed, the game killed while writing `heldAt` and started again; then what the
  // wallet and the car's file hold. No journal is left behind.
  void KillAndRead(const std::string& heldAt, const std::string& script, const std::string& again) {
    std::filesystem::remove_all(Saves());
    Seed();
    ASSERT_NO_FATAL_FAILURE(KillWhileWriting(heldAt, script, again));
    ASSERT_EQ(velmora::SaveFile::Read(Account() + "PlayerData/PlayerData.json", wallet), velmora::LoadResult::Loaded);
    ASSERT_EQ(velmora::SaveFile::Read(CarFile(), car), velmora::LoadResult::Loaded);
    EXPECT_FALSE(velmora::Files::Exists(Account() + "PendingSaves.json"));
  }
  virtual void Seed() = 0;

  std::string Account() { return Saves() + "/Resources/Player_#7/"; }
  std::string CarFile() { return Account() + "PlayerCars/CarsCustomizations/Sandstorm_1_CarCustomization.json"; }
  void Write(const std::string& path, const std::string& text) {
    velmora::Files::CreateDirectories(std::filesystem::path(path).parent_path().string());
    ASSERT_TRUE(velmora::Files::WriteAtomic(path, text));
  }
  // `walletFile` is the player data file; `parts` the car's further parts, each ending in a comma.
  void SeedHome(const std::string& walletFile, const std::string& parts) {
    Write(Saves() + "/Resources/PlayerProfiles/PlayerProfilesData.json",
          R"({"ActiveAccountPlatform":"Guest","ActiveAccountPlatformID":"Player_#7","PlayerProfiles_Database_Profiles":)"
          R"([{"AccountPlatform":"Guest","AccountEmail":"NoEmail","AccountID":"Player_#7","AccountPlayerName":"Player_#7"}]})");
    Write(Account() + "/Tutorial/GameTutorial.json", R"({"IntroRaceTutorialsIndx":1,"TutorialsCompleteIndx":1})");
    Write(Account() + "PlayerCars/PlayerCarsData.json",
          R"({"playerCarsID_Database":{"Car_ID_Count":1},)"
          R"("playerActiveCar_Database":{"ActiveCarBrand":"Velmora","ActiveCarName":"Sandstorm","ActiveCarID":1},)"
          R"("playerCars_Profiles":[{"Player_CarBrand":"Velmora","Player_CarName":"Sandstorm","Player_CarID":1}]})");
    Write(Account() + "PlayerData/PlayerData.json", walletFile);
    const std::string tyres =
        R"({"TireTypeIndx":0,"TireTypeProfile":{"TireType":"Street","TireUsage":90,"TireUsageWaitingTime":0.4,"TirePrice":250}})";
    // Every part the car stores by itself at a first spawn is there, so only the purchase writes the file.
    Write(CarFile(), R"({"car_CustomizationsDatabaseMaster":{"CarName":"Sandstorm","CarID":1,)"
                     R"("paints_Database":{"PartTag":["Body","Cabin"],"EquipedPaintType":["Manufacturer","Manufacturer"],)"
                     R"("EquipedPaintTypeIndx":[0,0],"EquipedPaintIndx":[1,1]},)"
                     R"("plates_Database":{"PlateSkinIndx":0,"PlateCharactersIndxs":[31,14,21,1,3,7,3]},)"
                     R"("rims_Database":{"EquipedFrontRimsName":"RimStock","EquipedFrontRimsIndx":0,)"
                     R"("EquipedRearRimsName":"RimStock","EquipedRearRimsIndx":0,"PurchasedRims":[1]},)" +
                         parts + R"("active_TireTypeProfileDatabase":)" + tyres +
                         R"(,"active_TireTypeProfile_List_Database":{"Active_TireTypeProfile_List":[)" + tyres + "]}}}");
  }

  velmora::PlayerData_Database wallet;
  velmora::Car_CustomizationsDatabaseMaster_Profile car;
};
