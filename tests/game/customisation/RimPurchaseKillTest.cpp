#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "game/customisation/RimsCatalogue.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster_Profile.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "support/KillFixture.h"

namespace {

using velmora::Files;
using velmora::SaveFile;

// The game bought rims at home and was killed in the middle of saving them: after the next start
// the wallet and the car's rims agree, both changed or neither.
class RimPurchaseKill : public KillFixture {
 protected:
  std::string Account() { return Saves() + "/Resources/Player_#7/"; }
  std::string CarFile() { return Account() + "PlayerCars/CarsCustomizations/Sandstorm_1_CarCustomization.json"; }
  void Write(const std::string& path, const std::string& text) {
    Files::CreateDirectories(std::filesystem::path(path).parent_path().string());
    ASSERT_TRUE(Files::WriteAtomic(path, text));
  }
  void Seed() {
    Write(Saves() + "/Resources/PlayerProfiles/PlayerProfilesData.json",
          R"({"ActiveAccountPlatform":"Guest","ActiveAccountPlatformID":"Player_#7","PlayerProfiles_Database_Profiles":)"
          R"([{"AccountPlatform":"Guest","AccountEmail":"NoEmail","AccountID":"Player_#7","AccountPlayerName":"Player_#7"}]})");
    Write(Account() + "/Tutorial/GameTutorial.json", R"({"IntroRaceTutorialsIndx":1,"TutorialsCompleteIndx":1})");
    Write(Account() + "PlayerCars/PlayerCarsData.json",
          R"({"playerCarsID_Database":{"Car_ID_Count":1},)"
          R"("playerActiveCar_Database":{"ActiveCarBrand":"Velmora","ActiveCarName":"Sandstorm","ActiveCarID":1},)"
          R"("playerCars_Profiles":[{"Player_CarBrand":"Velmora","Player_CarName":"Sandstorm","Player_CarID":1}]})");
    Write(Account() + "PlayerData/PlayerData.json", R"({"Player_Money":5000})");
    // Every part of the car is stored, so nothing but the purchase writes the car's file.
    const std::string tyres =
        R"({"TireTypeIndx":0,"TireTypeProfile":{"TireType":"Street","TireUsage":90,"TireUsageWaitingTime":0.4,"TirePrice":250}})";
    Write(CarFile(), R"({"car_CustomizationsDatabaseMaster":{"CarName":"Sandstorm","CarID":1,)"
                     R"("rims_Database":{"EquipedFrontRimsName":"RimStock","EquipedFrontRimsIndx":0,)"
                     R"("EquipedRearRimsName":"RimStock","EquipedRearRimsIndx":0,"PurchasedRims":[1]},)"
                     R"("active_TireTypeProfileDatabase":)" + tyres +
                         R"(,"active_TireTypeProfile_List_Database":{"Active_TireTypeProfile_List":[)" + tyres + "]},"
                         R"("carBuilds_Database":{"BuildsPurchased":[1,0,0],"ActiveBuild":0}}})");
  }
};

TEST_F(RimPurchaseKill, WalletAndCarFileAgreeAfterAKillWhileSaving) {
  // The rims screen from the customisation menu, the first catalogue rim on all four wheels.
  const std::string buy = Script("buy.txt",
                                 "14 click Canvas/HomeMenu/GarageButton\n"
                                 "14.5 click Canvas/GarageMenu/CustomizationsButton\n"
                                 "15 click Canvas/CustomizationsMenu/RimsButton\n"
                                 "15.5 click Canvas/CarRims_Menu/RimsList/Viewport/Content/RimCard1\n"
                                 "16 click Canvas/CarRims_Menu/RimsBuy_Button\n"
                                 "16.5 click Canvas/MessageContainer/Yes_No_Container/YesButton\n"
                                 "40 quit\n");
  const std::string again = Script("again.txt", "14 quit\n");
  const std::string rim = velmora::RimsCatalogue::Names()[1];
  struct Case {
    const char* name;
    const char* heldAt;  // the save whose temporary file holds the game
    bool bought;
  } cases[] = {
      {"before the purchase is written down", "PendingSaves.json", false},
      {"after it is written down, before the car's file and the wallet are", "Sandstorm_1_CarCustomization.json", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Saves());
    Seed();
    ASSERT_NO_FATAL_FAILURE(KillWhileWriting(c.heldAt, buy, again));
    velmora::PlayerData_Database wallet;
    velmora::Car_CustomizationsDatabaseMaster_Profile car;
    ASSERT_EQ(SaveFile::Read(Account() + "PlayerData/PlayerData.json", wallet), velmora::LoadResult::Loaded);
    ASSERT_EQ(SaveFile::Read(CarFile(), car), velmora::LoadResult::Loaded);
    const velmora::Rims_Database& rims = car.car_CustomizationsDatabaseMaster.rims_Database;
    EXPECT_EQ(rims.EquipedFrontRimsName, c.bought ? rim : "RimStock");
    EXPECT_EQ(rims.EquipedRearRimsName, c.bought ? rim : "RimStock");
    // The first rim costs 180 a wheel.
    EXPECT_EQ(wallet.Player_Money, c.bought ? 5000 - 4 * 180 : 5000);
    EXPECT_FALSE(Files::Exists(Account() + "PendingSaves.json"));
  }
}

}  // namespace
