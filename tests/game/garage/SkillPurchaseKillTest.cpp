#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster_Profile.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "support/KillFixture.h"

namespace {

using velmora::Files;
using velmora::SaveFile;

// The game bought a skill at home and was killed in the middle of saving it: after the next start
// the skill points and the car's skill flags agree, both changed or neither.
class SkillPurchaseKill : public KillFixture {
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
    Write(Account() + "PlayerData/PlayerData.json", R"({"Player_Money":500,"Player_Skills_Points":4})");
    // The car's tyres and rims are stored too, so nothing but the purchase writes the car's file.
    const std::string tyres =
        R"({"TireTypeIndx":0,"TireTypeProfile":{"TireType":"Street","TireUsage":90,"TireUsageWaitingTime":0.4,"TirePrice":250}})";
    Write(CarFile(), R"({"car_CustomizationsDatabaseMaster":{"CarName":"Sandstorm","CarID":1,)"
                     R"("active_TireTypeProfileDatabase":)" + tyres +
                         R"(,"active_TireTypeProfile_List_Database":{"Active_TireTypeProfile_List":[)" + tyres + "]},"
                         R"("rims_Database":{"EquipedFrontRimsName":"RimStock","EquipedFrontRimsIndx":0,)"
                         R"("EquipedRearRimsName":"RimStock","EquipedRearRimsIndx":0,"PurchasedRims":[1]},)"
                         R"("carSkills_Database":{"isSkillUnlocked":[1,1,0,0,0,0,0],"isSkillPurchased":[1,0,0,0,0,0,0]},)"
                         R"("carBuilds_Database":{"BuildsPurchased":[1,0,0],"ActiveBuild":0}}})");
  }
};

TEST_F(SkillPurchaseKill, WalletAndCarFileAgreeAfterAKillWhileSaving) {
  // The skills screen from the home menu, the next skill (3 points) bought.
  const std::string buy = Script("buy.txt",
                                 "14 click Canvas/HomeMenu/GarageButton\n"
                                 "14.5 click Canvas/GarageMenu/SkillsButton\n"
                                 "15 click Canvas/CarSkillsMastery_Menu/SkillsBuy_Button\n"
                                 "16 click Canvas/MessageContainer/Yes_No_Container/YesButton\n"
                                 "40 quit\n");
  const std::string again = Script("again.txt", "14 quit\n");
  struct Case {
    const char* name;
    const char* heldAt;  // the save whose temporary file holds the game
    int skillPoints;
    std::vector<int> purchased;
  } cases[] = {
      {"before the purchase is written down", "PendingSaves.json", 4, {1, 0, 0, 0, 0, 0, 0}},
      {"after it is written down, before the car's file and the wallet are", "Sandstorm_1_CarCustomization.json", 1,
       {1, 1, 0, 0, 0, 0, 0}},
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
    EXPECT_EQ(wallet.Player_Skills_Points, c.skillPoints);
    EXPECT_EQ(car.car_CustomizationsDatabaseMaster.carSkills_Database.isSkillPurchased, c.purchased);
    EXPECT_FALSE(Files::Exists(Account() + "PendingSaves.json"));
  }
}

}  // namespace
