#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "game/online/accounts/PlayerProfilesMaster.h"
#include "game/shell/saves/CarsProfiles_Database.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/saves/PlayerData_Master.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

// Each hostile save folder starts the home scene with the account and the values that were good.
class HostileSaves : public GarageSceneFixture {
 protected:
  std::string ListPath() const { return Root() + "PlayerProfiles/PlayerProfilesData.json"; }
  static std::string Entry(const std::string& id, const std::string& index = "0") {
    return R"({"AccountPlatform":"Guest","AccountPlatformIndx":)" + index +
           R"(,"AccountEmail":"NoEmail","AccountID":")" + id + R"(","AccountPlayerName":")" + id +
           R"(","AccountDrivingLicenseID":"#1","AccountPlayerAvatar":0})";
  }
  static std::string List(const std::string& active, const std::string& entries) {
    return R"({"ActiveAccountPlatform":"Guest","ActiveAccountPlatformID":")" + active +
           R"(","PlayerProfiles_Database_Profiles":[)" + entries + "]}";
  }
  // An account folder as the game leaves it: the account's own copy of its record and its wallet.
  void Account(const std::string& id, const std::string& money = "500") {
    WriteText(Root() + id + "/PlayerProfile/PlayerProfilesData.json",
              R"({"PlayerProfile_Cloud_Database_Profile":)" + Entry(id) + "}");
    WriteText(Root() + id + "/PlayerData/PlayerData.json", R"({"Player_Golds":3,"Player_Money":)" + money + "}");
  }
  void Cars(const std::string& id, const std::string& text) { WriteText(Root() + id + "/PlayerCars/PlayerCarsData.json", text); }
  static constexpr const char* kCar = R"({"Player_CarBrand":"Velmora","Player_CarName":"Sandstorm","Player_CarID":1})";
};

TEST_F(HostileSaves, EachCaseStartsWithTheGoodAccountAndValues) {
  struct Case {
    const char* name;
    std::function<void()> seed;
    const char* account;  // the active account after start-up
    int money;
    const char* logged;  // part of the one line that says what was wrong
  };
  const Case cases[] = {
      {"platform index -1",
       [this] {
         Account("Player_#1");
         WriteText(ListPath(), List("Player_#1", Entry("Player_#1", "-1")));
       },
       "Player_#1", 500, "AccountPlatformIndx -1 is out of range; set to 0"},
      {"platform index 1e300",
       [this] {
         Account("Player_#1");
         WriteText(ListPath(), List("Player_#1", Entry("Player_#1", "1e300")));
       },
       "Player_#1", 500, "AccountPlatformIndx 2147483647 is out of range; set to 0"},
      {"unreadable list is rebuilt from the account copies",
       [this] {
         Account("Player_#1", "100");
         Account("Player_#2", "700");
         // The copy written last is the account that was active last.
         const std::string older = Root() + "Player_#1/PlayerProfile/PlayerProfilesData.json";
         std::filesystem::last_write_time(older, std::filesystem::last_write_time(older) - std::chrono::hours(1));
         WriteText(ListPath(), "{\"ActiveAccountPlatform\":\"Gu");
       },
       "Player_#2", 700, "rebuilt from 2 account copies"},
      {"a folder in the list's place", [this] {
         Account("Player_#1");
         Files::CreateDirectories(ListPath());
       },
       "Player_#1", 500, "is a folder"},
      {"a stray copy beside the list is not read",
       [this] {
         Account("Player_#1");
         Account("Player_#9", "9");
         WriteText(ListPath(), List("Player_#1", Entry("Player_#1")));
         WriteText(Root() + "PlayerProfiles/PlayerProfilesData.old", List("Player_#9", Entry("Player_#9")));
       },
       "Player_#1", 500, ""},
      {"of two guests the active one",
       [this] {
         Account("Player_#1");
         Account("Player_#2", "9");
         WriteText(ListPath(), List("Player_#1", Entry("Player_#1") + "," + Entry("Player_#2")));
       },
       "Player_#1", 500, ""},
      {"money too large to hold", [this] {
         Account("Player_#1", "3000000000");
         WriteText(ListPath(), List("Player_#1", Entry("Player_#1")));
       },
       "Player_#1", INT_MAX, "Player_Money 3000000000 is out of range; set to 2147483647"},
      {"negative money", [this] {
         Account("Player_#1", "-50");
         WriteText(ListPath(), List("Player_#1", Entry("Player_#1")));
       },
       "Player_#1", 0, "Player_Money -50 is out of range; set to 0"},
      {"money of the wrong type", [this] {
         Account("Player_#1", "\"lots\"");
         WriteText(ListPath(), List("Player_#1", Entry("Player_#1")));
       },
       "Player_#1", 0, "Player_Money has the wrong type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Files::RemoveAll(Root());
    c.seed();
    LogCapture log;
    StartGarage();
    Run(3.0f);
    auto* accounts = PlayerProfilesMaster::instance.get();
    ASSERT_NE(accounts, nullptr);
    EXPECT_EQ(accounts->ActiveAccountID, c.account);
    EXPECT_EQ(accounts->ActiveAccountPlatformIndx, 0);
    EXPECT_FALSE(Shown(kRegistration));
    EXPECT_EQ(PlayerData_Master::instance->Player_Money, c.money);
    if (*c.logged) EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_EQ(ReadList().ActiveAccountPlatformID, c.account) << "the list on disk names the account";
  }
}

TEST_F(HostileSaves, RepeatedCarIdsAreMadeUniqueAndTheCounterStaysAboveThem) {
  SeedGuest("Player_#1");
  Cars("Player_#1", std::string(R"({"playerCarsID_Database":{"Car_ID_Count":1},)") +
                        R"("playerActiveCar_Database":{"ActiveCarBrand":"Velmora","ActiveCarName":"Sandstorm","ActiveCarID":1},)" +
                        R"("playerCars_Profiles":[)" + kCar + "," + kCar + "]}");
  LogCapture log;
  StartGarage();
  Run(3.0f);
  const auto& cars = PlayerCarsMaster::instance->CarsProfiles_Database;
  ASSERT_EQ(cars.playerCars_Profiles.size(), 2u);
  EXPECT_EQ(cars.playerCars_Profiles[0].Player_CarID, 1);
  EXPECT_EQ(cars.playerCars_Profiles[1].Player_CarID, 2);
  EXPECT_EQ(cars.playerCarsID_Database.Car_ID_Count, 2);
  EXPECT_TRUE(log.Contains("playerCars_Profiles[1] repeats the car id 1; given the new id 2"));
}

TEST_F(HostileSaves, AnUnreadableOwnedCarsFileKeepsTheIdCounter) {
  SeedGuest("Player_#1");
  Cars("Player_#1", R"({"playerCarsID_Database":{"Car_ID_Count":5},"playerCars_Profiles":[{"Player_CarID":4,)");
  WriteText(Root() + "Player_#1/PlayerCars/CarsCustomizations/Sand_storm_7_CarCustomization.json", "{}");
  StartGarage();
  Run(3.0f);
  auto* cars = PlayerCarsMaster::instance.get();
  EXPECT_TRUE(cars->NoPlayerCars) << "no car could be read: the dealer route gives one";
  EXPECT_EQ(cars->CarsProfiles_Database.playerCarsID_Database.Car_ID_Count, 7);
  CarsProfiles_Database kept;
  ASSERT_EQ(SaveFile::Read(Root() + "Player_#1/PlayerCars/PlayerCarsData.json", kept), LoadResult::Loaded);
  EXPECT_EQ(kept.playerCarsID_Database.Car_ID_Count, 7) << "a new car takes id 8, clear of the old ones";
  EXPECT_TRUE(Files::Exists(Root() + "Player_#1/PlayerCars/PlayerCarsData.json.corrupt"));
}

}  // namespace
