/*
 * Fills a save folder with damaged, oversized or unusual files, starts the garage scene on it, and
 * checks what the game holds in memory and what is left on disk. The tests share one path: write
 * files with the fixture's helpers, call StartGarage, run a few seconds so that loading can
 * finish, then read the master singletons or read the files back. The files have to be in place
 * before StartGarage, and a LogCapture has to exist by then to catch the start-up lines.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "engine/reflect/Codecs.h"
#include "game/online/accounts/PlayerProfilesMaster.h"
#include "game/shell/saves/CarsProfiles_Database.h"
#include "game/customisation/records/TirePackProfile.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/saves/PlayerData_Master.h"
#include "game/world/tutorial/Tutorial_Database.h"
#include "support/GarageSceneFixture.h"
#include "support/NoAccessOverride.h"

using namespace velmora;

namespace {

// Each hostile save folder starts the home scene with the account and the values that were good.
class HostileSaves : public GarageSceneFixture {
 protected:
  std::string ListPath() const { return Root() + "PlayerProfiles/PlayerProfilesData.json"; }
  // The index is pasted in without quotes, so a case can write any number form, such as -1 or
  // 1e300. The id doubles as the player's name.
  static std::string Entry(const std::string& id, const std::string& index = "0") {
    return R"({"AccountPlatform":"Guest","AccountPlatformIndx":)" + index +
           R"(,"AccountEmail":"NoEmail","AccountID":")" + id + R"(","AccountPlayerName":")" + id +
           R"(","AccountDrivingLicenseID":"#1","AccountPlayerAvatar":0})";
  }
  // The entries go between the brackets as they are, so a caller with two of them supplies the
  // comma. The active id is not checked against the entries.
  static std::string List(const std::string& active, const std::string& entries) {
    return R"({"ActiveAccountPlatform":"Guest","ActiveAccountPlatformID":")" + active +
           R"(","PlayerProfiles_Database_Profiles":[)" + entries + "]}";
  }
  // An account folder as the game leaves it: the account's own copy of its record and its wallet.
  void Account(const std::string& id, const std::string& money = "500") {
    // Only the account's own files are written, never the shared list, so a case that wants a list
    // writes it separately. The money is raw JSON text: a quoted string or a run of brackets goes
    // in as easily as a number.
    WriteText(Root() + id + "/PlayerProfile/PlayerProfilesData.json",
              R"({"PlayerProfile_Cloud_Database_Profile":)" + Entry(id) + "}");
    WriteText(Root() + id + "/PlayerData/PlayerData.json", R"({"Player_Golds":3,"Player_Money":)" + money + "}");
  }
  std::string Wallet(const std::string& id) const { return Root() + id + "/PlayerData/PlayerData.json"; }
  void Cars(const std::string& id, const std::string& text) { WriteText(Root() + id + "/PlayerCars/PlayerCarsData.json", text); }
  // The id is fixed at 1, so using this text twice gives two cars with the same id.
  static constexpr const char* kCar = R"({"Player_CarBrand":"Velmora","Player_CarName":"Sandstorm","Player_CarID":1})";
};

TEST_F(HostileSaves, EachCaseStartsWithTheGoodAccountAndValues) {
  // The seeds are stored as functions because the folder is wiped before each case; files written
  // while the table is built would be lost. An empty logged text means that no line is checked.
  struct Case {
    const char* name;
    std::function<void()> seed;
    const char* account;  // the active account after start-up
    int money;
    const char* logged;  // part of the one line that says what was wrong
    bool asPlayer = false;  // file permissions hold for the game, as they do for a player's account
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
         // 1e300 does not fit an int, so it is first held at 2147483647, which is the number the
         // log line names, and the range check then sets it to 0.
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
         // Both copies are written moments apart and could carry the same time stamp. Moving the
         // first back an hour makes Player_#2 the newest for certain, and its 700 against 100
         // shows that the matching wallet was read too.
         std::filesystem::last_write_time(older, std::filesystem::last_write_time(older) - std::chrono::hours(1));
         // The text stops inside a string, so it cannot be parsed as JSON.
         WriteText(ListPath(), "{\"ActiveAccountPlatform\":\"Gu");
       },
       "Player_#2", 700, "rebuilt from 2 account copies"},
      {"a folder in the list's place", [this] {
         Account("Player_#1");
         // The check on the saved list still applies to this case, so a readable list must stand
         // at this path after start-up although a folder was there before.
         Files::CreateDirectories(ListPath());
       },
       "Player_#1", 500, "is a folder"},
      {"a stray copy beside the list is not read",
       [this] {
         Account("Player_#1");
         Account("Player_#9", "9");
         WriteText(ListPath(), List("Player_#1", Entry("Player_#1")));
         // This copy names another account whose wallet holds 9, so reading it would show in both
         // the account and the money.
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
         // 3000000000 is above INT_MAX, which is 2147483647. The value must stop at that limit and
         // not wrap round to a negative number.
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
      {"a wallet nested 100,000 levels deep", [this] {
         // A parser that calls itself once for each bracket could run out of stack at this depth.
         // The wallet is expected to be set aside as corrupt and the money to start at 0, with the
         // account kept.
         Account("Player_#1", std::string(100000, '[') + std::string(100000, ']'));
         WriteText(ListPath(), List("Player_#1", Entry("Player_#1")));
       },
       "Player_#1", 0, "PlayerData.json.corrupt"},
      {"a list nested 100,000 levels deep is rebuilt", [this] {
         Account("Player_#1");
         // The expected text stops at "cop" so that it matches "copy" as well as "copies".
         WriteText(ListPath(), "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
       },
       "Player_#1", 500, "rebuilt from 1 account cop"},
      {"a pipe in the wallet's place", [this] {
         Account("Player_#1");
         WriteText(ListPath(), List("Player_#1", Entry("Player_#1")));
         // The wallet that Account wrote has to go first, since mkfifo fails on a path that
         // already exists. Opening a pipe for reading normally waits for a writer, so a start-up
         // that opened it could hang.
         std::filesystem::remove(Wallet("Player_#1"));
         // A failed assertion returns from this lambda only; the loop below would still go on to
         // start the garage.
         ASSERT_EQ(::mkfifo(Wallet("Player_#1").c_str(), 0600), 0);
       },
       "Player_#1", 0, ""},  // the wallet's folder lists no file: nothing is opened, nothing waits
      {"a wallet linked to an endless device", [this] {
         Account("Player_#1");
         WriteText(ListPath(), List("Player_#1", Entry("Player_#1")));
         std::filesystem::remove(Wallet("Player_#1"));
         // Reading /dev/zero never reaches an end, so code that read the link until end of file
         // would not return.
         std::filesystem::create_symlink("/dev/zero", Wallet("Player_#1"));
       },
       "Player_#1", 0, ""},
      {"a wallet the game may not open is kept", [this] {
         // The wallet itself is valid. The game shows 0 because it cannot read the 700, and it
         // must not save that 0 over the file.
         Account("Player_#1", "700");
         WriteText(ListPath(), List("Player_#1", Entry("Player_#1")));
         ::chmod(Wallet("Player_#1").c_str(), 0);
       },
       "Player_#1", 0, "PlayerData.json: Permission denied", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case begins without the files of the one before, so the rows do not depend on their
    // order.
    Files::RemoveAll(Root());
    c.seed();
    LogCapture log;
    {
      // The override lasts only for this block. It is gone before the checks, which need to change
      // the wallet's permissions and read it.
      std::optional<NoAccessOverride> player;
      if (c.asPlayer) player.emplace();
      StartGarage();
      Run(3.0f);
    }
    auto* accounts = PlayerProfilesMaster::instance.get();
    ASSERT_NE(accounts, nullptr);
    EXPECT_EQ(accounts->ActiveAccountID, c.account);
    // Zero fits every row: the two bad indexes are reset to it and the other records are written
    // with it.
    EXPECT_EQ(accounts->ActiveAccountPlatformIndx, 0);
    // With an account found, the player must not be asked to register again.
    EXPECT_FALSE(Shown(kRegistration));
    EXPECT_EQ(PlayerData_Master::instance->Player_Money, c.money);
    if (*c.logged) EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_EQ(ReadList().ActiveAccountPlatformID, c.account) << "the list on disk names the account";
    if (c.asPlayer) {
      ::chmod(Wallet(c.account).c_str(), 0600);
      // The whole text is compared, so even a rewrite with the same values in another layout would
      // fail.
      EXPECT_EQ(Files::ReadText(Wallet(c.account)), R"({"Player_Golds":3,"Player_Money":700})") << "kept as it was";
    }
  }
}

TEST_F(HostileSaves, RepeatedCarIdsAreMadeUniqueAndTheCounterStaysAboveThem) {
  SeedGuest("Player_#1");
  // Two cars share id 1 and the counter stands at 1. The first keeps its id, so the active car's
  // id 1 still points to it; the second gets 2 and the counter moves up to 2.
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
  // The damaged text still shows a counter of 5, but this file name carries the id 7, and the
  // larger number is expected to win. The underscore inside the car's name means that the id is
  // not simply the second piece of the file name.
  WriteText(Root() + "Player_#1/PlayerCars/CarsCustomizations/Sand_storm_7_CarCustomization.json", "{}");
  StartGarage();
  Run(3.0f);
  auto* cars = PlayerCarsMaster::instance.get();
  EXPECT_TRUE(cars->NoPlayerCars) << "no car could be read: the dealer route gives one";
  EXPECT_EQ(cars->CarsProfiles_Database.playerCarsID_Database.Car_ID_Count, 7);
  CarsProfiles_Database kept;
  // Reading the file back shows that the counter was saved and not only raised in memory.
  ASSERT_EQ(SaveFile::Read(Root() + "Player_#1/PlayerCars/PlayerCarsData.json", kept), LoadResult::Loaded);
  EXPECT_EQ(kept.playerCarsID_Database.Car_ID_Count, 7) << "a new car takes id 8, clear of the old ones";
  EXPECT_TRUE(Files::Exists(Root() + "Player_#1/PlayerCars/PlayerCarsData.json.corrupt"));
}

// A file asking for more than a player could own is cut to what one could, with a line naming it.
TEST_F(HostileSaves, MoreCarsOrTyreSetsThanAPlayerCouldOwnAreCut) {
  // The ids run from 1 to 8000 without repeats and the counter matches them, so the length of the
  // list is the only thing to correct.
  std::string cars = R"({"playerCarsID_Database":{"Car_ID_Count":8000},"playerCars_Profiles":[)";
  for (int id = 1; id <= 8000; ++id)
    cars += std::string(id > 1 ? "," : "") + R"({"Player_CarBrand":"Velmora","Player_CarName":"Sandstorm","Player_CarID":)" +
            std::to_string(id) + "}";
  SeedGuest("Player_#1");
  Cars("Player_#1", cars + "]}");
  LogCapture log;
  StartGarage();
  Run(3.0f);
  EXPECT_EQ(PlayerCarsMaster::instance->CarsProfiles_Database.playerCars_Profiles.size(), CarsProfiles_Database::kMostCars);
  EXPECT_TRUE(log.Contains("playerCars_Profiles holds 8000 items, more than the 500 there can be"));

  std::string sets = R"({"TireTypeName":"Street","TireProfile":[)";
  for (int i = 0; i < 20000; ++i) sets += std::string(i ? "," : "") + R"({"TireType":"Street"})";
  TirePackProfile pack;
  // This part needs no scene, because the text is parsed directly. Cutting the list does not count
  // as a failure: the result is still Loaded.
  ASSERT_EQ(SaveFile::ReadText("TiresTypesPacks.json", sets + "]}", pack), LoadResult::Loaded);
  EXPECT_EQ(pack.TireProfile.size(), TirePackProfile::kMostSets);
  EXPECT_TRUE(log.Contains("TireProfile holds 20000 items"));
}

// With no car owned the home scene sends the player to the dealer's lesson; the progress stored
// before is read first and kept, never written over with the scene's values.
TEST_F(HostileSaves, NoOwnedCarsKeepTheStoredTutorialProgress) {
  const std::string progress = Root() + "Player_#1/Tutorial/GameTutorial.json";
  // Three ways to end up with no car: no file at all, a valid but empty list, and a text cut off
  // in the middle of a car.
  const char* cars[] = {"", R"({"playerCars_Profiles":[]})", R"({"playerCars_Profiles":[{"Player_CarID":)"};
  for (const char* carsFile : cars) {
    SCOPED_TRACE(*carsFile ? carsFile : "no cars file");
    Files::RemoveAll(Root());
    SeedGuest("Player_#1");
    Account("Player_#1");
    if (*carsFile) Cars("Player_#1", carsFile);
    WriteText(progress, R"({"IntroRaceTutorialsIndx":1,"GarageTutorialsIndx":2,"GameplayTutorialsIndx":3})");
    StartGarage();
    // Longer than the 3 seconds used elsewhere, which leaves the scene time to send the player on
    // and to write progress if it is going to.
    Run(8.0f);
    Tutorial_Database kept;
    ASSERT_EQ(SaveFile::Read(progress, kept), LoadResult::Loaded);
    EXPECT_EQ(kept.GarageTutorialsIndx, 2);
    EXPECT_EQ(kept.GameplayTutorialsIndx, 3);
  }
}

}  // namespace
