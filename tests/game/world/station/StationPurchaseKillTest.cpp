/*
 * Kills the game in the middle of saving a station purchase or a tyre renewal, starts it again,
 * and reads the save files to see that what was paid and what was received agree. Each case wipes
 * the save folder, seeds it anew, gives KillWhileWriting a scripted run and the file to hold it
 * at, and reads the files after a second run. PendingSaves.json divides the outcomes: killed while
 * writing it, the old values must remain; killed at a later file, the new ones must all be there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "game/cars/mechanics/GasDatabase.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster_Profile.h"
#include "game/customisation/records/Purchased_TirePacksProfilesDatabase.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "support/KillFixture.h"

namespace {

using velmora::Files;
using velmora::SaveFile;

// The game bought fuel or tyres at the station and was killed in the middle of saving it: after the next
// start the wallet and what it paid for agree, either both changed or neither. The game is held at the
// moment wanted where it creates the temporary file of one save, held there by a preloaded library.
class StationPurchaseKill : public KillFixture {
 protected:
  void SetUp() override {
    KillFixture::SetUp();
    scene = "MapTestGround";
  }
  std::string Folder() { return Saves() + "/Resources/G1/PlayerData/"; }
  // Makes G1 the active account, with 10000 in the wallet and 20 in the tank. The id has to match
  // the one in Folder(), and both directories must exist before the files are written into them.
  void Seed() {
    Files::CreateDirectories(Saves() + "/Resources/PlayerProfiles");
    Files::CreateDirectories(Folder());
    Files::WriteAtomic(Saves() + "/Resources/PlayerProfiles/PlayerProfilesData.json",
                       R"({"ActiveAccountPlatformID":"G1","PlayerProfiles_Database_Profiles":)"
                       R"([{"AccountID":"G1","AccountPlayerName":"Tester"}]})");
    ASSERT_TRUE(SaveFile::Write(Folder() + "PlayerData.json", velmora::PlayerData_Database(0, 10000, 0, 0, 0, 0)));
    ASSERT_TRUE(SaveFile::Write(Folder() + "GasData.json", velmora::GasDatabase(20.0f)));
  }
};

TEST_F(StationPurchaseKill, AKillWhileSavingAPurchaseLeavesWalletAndTankInAgreement) {
  const std::string fuel = Script("fuel.txt",
                                  "6 set Car_Gas.OnFuelFreezing true\n"
                                  "7 set GameplayGasStation_Master.FillGasNow true\n"
                                  "30 quit\n");
  // One set of grip tyres, asked for and confirmed in the purchase box.
  const std::string tyres = Script("tyres.txt",
                                   "6 set GameplayGasStation_Master.isTires_TypesStage true\n"
                                   "6 set GameplayGasStation_Master.NewTiresTypeIndx 1\n"
                                   "6 set GameplayGasStation_Master.CalculatingTiresTotalPrice true\n"
                                   "6 set GameplayGasStation_Master.CalculatingTiresTotalPrice_OnPurchase true\n"
                                   "7 click DesertEnvironmentManagers/Canvas/MessageContainer/Yes_No_Container/YesButton\n"
                                   "30 quit\n");
  struct Case {
    const char* name;
    // A reference, so the script strings have to outlive the table; both are locals of this test.
    const std::string& script;
    const char* heldAt;  // the save the game is held in the middle of
    int money;
    float tank;
    size_t gripSets;
  };
  // Held at PendingSaves.json, the seeded 10000 and 20 must stand. Held at GasData.json, the fuel
  // counts as bought: 10000 - 300 = 9700 and 20 + 10 = 30. Held at TiresTypesPacks.json, the set
  // costs 500, so 9500 is left, the tank stays at 20 and one set is stored.
  const Case cases[] = {
      {"fuel, before the purchase is written down", fuel, "PendingSaves.json", 10000, 20.0f, 0},
      {"fuel, after it is written down, before the files are", fuel, "GasData.json", 9700, 30.0f, 0},
      {"tyres, before the purchase is written down", tyres, "PendingSaves.json", 10000, 20.0f, 0},
      {"tyres, after it is written down, before the files are", tyres, "TiresTypesPacks.json", 9500, 20.0f, 1},
  };
  // The second run buys nothing, it logs the money and quits, so a purchase completed after the
  // kill is the work of the start itself.
  const std::string again = Script("again.txt", "6 log PlayerDataProfile.Player_Money\n7 quit\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Seed writes no tyre packs file, so one left by an earlier case would survive it and spoil
    // the count of sets.
    std::filesystem::remove_all(Saves());
    Seed();
    ASSERT_NO_FATAL_FAILURE(KillWhileWriting(c.heldAt, c.script, again));
    velmora::PlayerData_Database wallet;
    velmora::GasDatabase gas;
    ASSERT_EQ(SaveFile::Read(Folder() + "PlayerData.json", wallet), velmora::LoadResult::Loaded);
    ASSERT_EQ(SaveFile::Read(Folder() + "GasData.json", gas), velmora::LoadResult::Loaded);
    EXPECT_EQ(wallet.Player_Money, c.money);
    EXPECT_FLOAT_EQ(gas.GasTank, c.tank);
    velmora::Purchased_TirePacksProfilesDatabase packs;
    // The result is not checked because without a tyre purchase there may be no such file; packs
    // then stays empty and counts as 0 sets.
    SaveFile::Read(Folder() + "TiresTypesPacks.json", packs);
    EXPECT_EQ(packs.TiresPacksProfiles.empty() ? 0u : packs.TiresPacksProfiles[0].TireProfile.size(), c.gripSets);
    // After the second start no pending record may be left, whichever side of it the kill fell.
    EXPECT_FALSE(Files::Exists(Saves() + "/Resources/G1/PendingSaves.json"));
  }
}

// A renewal takes a spare set and makes the car's set new: killed while saving it, the next start finds
// either the spare still stored and the set still worn, or neither.
TEST_F(StationPurchaseKill, AKillWhileSavingARenewalKeepsTheSpareAndTheSetInAgreement) {
  const std::string cars = Saves() + "/Resources/G1/PlayerCars/CarsCustomizations/";
  const std::string carFile = cars + "Sandstorm_0_CarCustomization.json";
  // The usage of 12 tells the worn set from the spare, which is seeded with 100. The same text
  // goes into the car file twice, as the active set and as the one entry of its list.
  const std::string worn =
      R"({"TireTypeIndx":0,"TireTypeProfile":{"TireType":"Street","TireUsage":12,"TireUsageWaitingTime":0.4,"TirePrice":250}})";
  const std::string renew = Script("renew.txt",
                                   "7 set CarTiresData.NewTiresTypeIndx 0\n"
                                   "7 set CarTiresData.RenewTireTypeNow true\n"
                                   "30 quit\n");
  struct Case {
    const char* name;
    const char* heldAt;
    float usage;
    size_t spares;
  } cases[] = {
      {"before the renewal is written down", "PendingSaves.json", 12.0f, 1},
      {"after it is written down, before the files are", "TiresTypesPacks.json", 100.0f, 0},
  };
  const std::string again = Script("again.txt", "6 quit\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(Saves());
    Seed();
    // Seed does not make this directory, and the wipe above removes it in every case.
    Files::CreateDirectories(cars);
    ASSERT_TRUE(Files::WriteAtomic(carFile, R"({"car_CustomizationsDatabaseMaster":{"CarName":"Sandstorm","CarID":0,)"
                                            R"("active_TireTypeProfileDatabase":)" + worn +
                                                R"(,"active_TireTypeProfile_List_Database":{"Active_TireTypeProfile_List":[)" +
                                                worn + "]}}}"));
    ASSERT_TRUE(Files::WriteAtomic(Folder() + "TiresTypesPacks.json",
                                   R"({"TiresPacksProfilesTypes":["Street"],"TiresPacksProfiles":[{"TireTypeName":"Street",)"
                                   R"("TireProfile":[{"TireType":"Street","TireUsage":100,"TireUsageWaitingTime":0.4,"TirePrice":250}]}]})"));
    ASSERT_NO_FATAL_FAILURE(KillWhileWriting(c.heldAt, renew, again));
    velmora::Car_CustomizationsDatabaseMaster_Profile car;
    velmora::Purchased_TirePacksProfilesDatabase packs;
    ASSERT_EQ(SaveFile::Read(carFile, car), velmora::LoadResult::Loaded);
    ASSERT_EQ(SaveFile::Read(Folder() + "TiresTypesPacks.json", packs), velmora::LoadResult::Loaded);
    EXPECT_FLOAT_EQ(car.car_CustomizationsDatabaseMaster.active_TireTypeProfileDatabase.TireTypeProfile.TireUsage, c.usage);
    // The Street entry must remain even when its last spare is used up; the check also guards the
    // index 0 below.
    ASSERT_EQ(packs.TiresPacksProfiles.size(), 1u);
    EXPECT_EQ(packs.TiresPacksProfiles[0].TireProfile.size(), c.spares);
  }
}

}  // namespace
