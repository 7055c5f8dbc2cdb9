/*
 * Pins down the text form of the save records and the fixed tables behind them. Filled and empty
 * records are written to JSON, read back and compared, then a few are checked against their exact
 * text. The last tests read the static tyre, gas and nitrous tables and check that the first
 * holder component registers itself and points at those same tables. The helpers in the unnamed
 * namespace build the larger records that the round trips share.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/reflect/Codecs.h"
#include "game/cars/mechanics/GasDatabase.h"
#include "game/cars/mechanics/SkillsProfile.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster_Profile.h"
#include "game/customisation/records/PurchasedTires_Database.h"
#include "game/customisation/records/Purchased_TirePacksProfilesDatabase.h"
#include "game/customisation/records/TirePackProfile.h"
#include "game/online/accounts/PlayerProfiles_ProfilePicture_Database.h"
#include "game/racing/series/ChallengeSeries_Racing_Data.h"
#include "game/shell/saves/CarsProfiles_Database.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"
#include "game/shell/settings/Settings_Database.h"
#include "game/world/speedcams/SpeedtrapCamera_Database.h"
#include "support/EngineFixture.h"

using namespace velmora;
using SDPM = SharedDatabaseProfiles_Master;

namespace {

// Works for a type that has a default constructor and an equality operator. The text is written a
// second time because equality alone would miss a field that the operator leaves out. On failure
// the message carries the text, so the broken key can be found without a debugger.
template <class T>
testing::AssertionResult RoundTrips(const T& filled) {
  std::string text = reflect::WriteText(filled);
  T back;
  if (!reflect::ReadText(text, back)) return testing::AssertionFailure() << "unreadable: " << text;
  if (!(back == filled)) return testing::AssertionFailure() << "changed on the way back: " << text;
  if (reflect::WriteText(back) != text) return testing::AssertionFailure() << "rewritten differently: " << text;
  return testing::AssertionSuccess();
}

// 0.4f has no exact binary form, so it comes back equal only if the writer gives enough digits.
TireTypeProfile Tyre(const char* type) { return TireTypeProfile(type, 87.5f, 0.4f, 250); }

// The lists have different lengths and contents and one index is -1, so a list read from a
// neighbour's key, or a lost sign, shows up as a difference.
Car_CustomizationsDatabaseMaster CarCustomisation() {
  return Car_CustomizationsDatabaseMaster(
      "Falcon", 4, Paints_Database({"Body", "Roof"}, {"Matte", "Pearl"}, {1, 2}, {7, 0}),
      Skins_Database(-1, {1, 0, 0}), Plates_Database(2, {3, 1, 4, 1}),
      Rims_Database("Star", 3, "Mesh", 5, {1, 0, 1}), Active_TireTypeProfileDatabase(2, Tyre("Drift")),
      Active_TireTypeProfile_List_Database({Active_TireTypeProfileDatabase(0, Tyre("Street"))}),
      Tires_Database(1, 2, 3, 4), CarSkills_Database({1, 1, 0}, {1, 0, 0}),
      CarBuilds_Database({1, 0}, 1));
}

// The active car and the owned car share most values but differ in garage index, 1 against 0, so
// mixing up the two is noticed.
CarsProfiles_Database OwnedCars() {
  PlayerCarsID_Database ids;
  ids.Car_ID_Count = 7;
  PlayerActiveCar_Database active;
  active.ActiveCarBrand = "Velo";
  active.ActiveCarName = "Falcon";
  active.ActiveCarClass = "B";
  active.ActiveCarIndx = 2;
  active.ActiveCarID = 7;
  active.ActiveCarGarageIndx = 1;
  PlayerCarProfile car;
  car.Player_CarBrand = "Velo";
  car.Player_CarName = "Falcon";
  car.Player_CarClass = "B";
  car.Player_CarIndx = 2;
  car.Player_CarID = 7;
  car.Player_GarageIndx = 0;
  // The second car differs from the first only in its ID, and 7 comes before 3. A reader that
  // sorted the list or dropped near duplicates would fail.
  PlayerCarProfile second = car;
  second.Player_CarID = 3;
  return CarsProfiles_Database(ids, active, {car, second});
}

}  // namespace

// Default-built records are included because their lists are empty, and an empty list has to come
// back as an empty list.
TEST(SaveRecords, EveryRecordRoundTripsWithEmptyListsKept) {
  SkillsProfile skill;
  skill.SkillName = StaticSkills::RaceCredits;
  skill.StaticSkillsTypeBefore = StaticSkillsTypeBefore::Rewards;
  skill.StaticSkillsNames = StaticSkillsNames::Credits;
  skill.StaticSkillsTypeAfter = StaticSkillsTypeAfter::Multiplier;
  skill.SkillPoints = 2.5f;
  skill.SkillPrice = 900;

  struct Case {
    const char* name;
    std::function<testing::AssertionResult()> check;
  };
  // Each entry holds a function instead of a record, since the records have different types and
  // one table can't hold them directly. The six wallet values all differ, so a field filled from
  // another's key is caught.
  const Case cases[] = {
      {"PlayerData_Database", [] { return RoundTrips(PlayerData_Database(1, 2, 3, 4, 5, 6)); }},
      {"CarsProfiles_Database", [] { return RoundTrips(OwnedCars()); }},
      {"CarsProfiles_Database empty", [] { return RoundTrips(CarsProfiles_Database()); }},
      {"Car_CustomizationsDatabaseMaster_Profile",
       [] { return RoundTrips(Car_CustomizationsDatabaseMaster_Profile(CarCustomisation())); }},
      {"Car_CustomizationsDatabaseMaster empty", [] { return RoundTrips(Car_CustomizationsDatabaseMaster()); }},
      {"TirePackProfile", [] { return RoundTrips(TirePackProfile("GripTires", {Tyre("Grip"), Tyre("Grip")})); }},
      {"PurchasedTires_Database", [] { return RoundTrips(PurchasedTires_Database({1, 0, 1}, {0, 1})); }},
      {"Purchased_TirePacksProfilesDatabase",
       [] {
         return RoundTrips(Purchased_TirePacksProfilesDatabase(
             {"GripTires"}, {TirePackProfile("GripTires", {Tyre("Grip")})}));
       }},
      {"GasDatabase", [] { return RoundTrips(GasDatabase(17.25f)); }},
      {"ChallengeSeries_Racing_Data",
       [] {
         // The second race has an empty list next to the first one's three entries, which covers
         // an empty list nested inside a filled one.
         return RoundTrips(ChallengeSeries_Racing_Data(
             "Desert", {ChallengeSeries_Racing_Profile("Races/Series/Boss", "Rex", {1, 0, 0}, 0),
                        ChallengeSeries_Racing_Profile("Races/Series/Boss2", "Ana", {}, 1)}));
       }},
      {"SpeedtrapCamera_Database", [] { return RoundTrips(SpeedtrapCamera_Database("Cam3", 212)); }},
      {"PlayerProfiles_ProfilePicture_Database",
       [] { return RoundTrips(PlayerProfiles_ProfilePicture_Database("https://p/x.png", {0, 137, 255})); }},
      {"Settings_Database",
       [] {
         // The nine audio levels fall from 0.9 to 0.1 without repeating, so two swapped levels
         // can't pass as equal.
         return RoundTrips(Settings_Database(
             QualitySettings_Database(5, 4, 3, 2, 1, 2, 3, 1, 1, 0, 1), GameplaySettings_Database(1, 1, 0, 4),
             ControlsSettings_Database(2, 0.35f, 1, 0, 1),
             AudioSettings_Database(1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f),
             LanguagesSettings_Database(3)));
       }},
      {"SkillsProfile", [skill] { return RoundTrips(skill); }},
      {"TiresPacksProfilesData", [] { return RoundTrips(SDPM::tiresPacksProfilesData()[3]); }},
      {"GasProfile", [] { return RoundTrips(SDPM::gasProfiles()[2]); }},
      {"NitrousProfile", [] { return RoundTrips(SDPM::nitrousProfiles()[0]); }},
  };
  // An expectation, not an assertion, so one broken record doesn't hide the results of those after
  // it.
  for (const auto& c : cases) EXPECT_TRUE(c.check()) << c.name;
}

// A renamed or moved field would still round trip, because writer and reader change together. Only
// a comparison with literal text notices that files already saved no longer match.
TEST(SaveRecords, KeysFollowDeclaredOrderAndEnumsAreIntegers) {
  EXPECT_EQ(reflect::WriteText(PlayerData_Database(10, 20, 30, 40, 50, 6)),
            R"({"Player_Golds":10,"Player_Money":20,"Player_XP_Points":30,"CurrentPlayer_XP_Points":40,)"
            R"("Player_Skills_Points":50,"Player_Rank":6})");
  // Empty strings and lists are written out as "" and [], not left out of the text.
  EXPECT_EQ(reflect::WriteText(CarsProfiles_Database()),
            R"({"playerCarsID_Database":{"Car_ID_Count":0},"playerActiveCar_Database":{"ActiveCarBrand":"",)"
            R"("ActiveCarName":"","ActiveCarClass":"","ActiveCarIndx":0,"ActiveCarID":0,"ActiveCarGarageIndx":0},)"
            R"("playerCars_Profiles":[]})");
  // Enums are stored as their numbers, here 13 and 7. Inserting an enumerator before one of these
  // shifts its number and changes what existing files mean. A float zero is written 0.0, an
  // integer zero 0.
  SkillsProfile skill;
  skill.SkillName = StaticSkills::NewPointsMultiplier;
  skill.StaticSkillsNames = StaticSkillsNames::XP;
  EXPECT_EQ(reflect::WriteText(skill),
            R"({"SkillName":13,"StaticSkillsTypeBefore":0,"StaticSkillsNames":7,"StaticSkillsTypeAfter":0,)"
            R"("SkillPoints":0.0,"SkillPrice":0})");
}

TEST(SaveRecords, StaticTablesHoldTheGameValues) {
  const auto& tyres = SDPM::tiresPacksProfilesData();
  // This has to stop the test on failure, because the loop below indexes the six names by the
  // table's size.
  ASSERT_EQ(tyres.size(), 6u);
  const char* packs[] = {"StreetTires", "GripTires", "DriftTires", "RacingTires", "SlickTires", "OffroadTires"};
  for (size_t i = 0; i < tyres.size(); ++i) EXPECT_EQ(tyres[i].TireTypeName, packs[i]);
  // The shares agree with each other: 75 percent grip front and rear gives 0.75, and drift is the
  // remaining 0.25.
  EXPECT_EQ(reflect::WriteText(tyres[4].TireTypeProfileData),
            R"({"TireType":"Slick","TireUsage":100.0,"TireUsageReduceFactor":0.7,"TirePrice":2000,)"
            R"("FrontTireGripPercentage":75.0,"RearTireGripPercentage":75.0,"TireGripPercentage":0.75,)"
            R"("TireDriftPercentage":0.25})");
  EXPECT_EQ(SDPM::gasProfiles()[1].GasAmount, 50);
  EXPECT_TRUE(SDPM::gasProfiles()[2].isVideoAdPrice);
  EXPECT_EQ(SDPM::nitrousProfiles()[0].NitrousMoneyPrice, 1000);
  EXPECT_TRUE(SDPM::nitrousProfiles()[1].isVideoAdPrice);
}

using DatabaseHolderTest = EngineFixture;

// No frame is run here, so registering and filling the values must already happen while the
// component is added.
TEST_F(DatabaseHolderTest, FirstHolderStaysRegisteredAndSharesTheTables) {
  auto* first = GameObject::Create("Holder")->AddComponent<SDPM>();
  ASSERT_EQ(SDPM::instance_SDPM.get(), first);
  // Addresses are compared, not contents: the holder must point at the shared table and not at a
  // copy.
  EXPECT_EQ(first->_tiresPacksProfilesData, &SDPM::tiresPacksProfilesData());
  EXPECT_EQ(first->_gasProfiles, &SDPM::gasProfiles());
  EXPECT_EQ(first->MaxTopSpeed, 550);
  EXPECT_FLOAT_EQ(first->BestAcceleration, 1.75f);

  // A later holder neither takes over the registration nor fills in its values, so its top speed
  // stays 0.
  auto* second = GameObject::Create("Holder2")->AddComponent<SDPM>();
  EXPECT_EQ(SDPM::instance_SDPM.get(), first);
  EXPECT_EQ(second->MaxTopSpeed, 0);
  EXPECT_EQ(first->MinWeight, 1350);
}
