#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/reflect/Codecs.h"
#include "engine/ui/Text.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/garage/Garage_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "support/OwnedCarsHome.h"

using namespace velmora;

namespace {

using GarageHub = OwnedCarsHome;

}  // namespace

// What a sale pays is what it offers, in whole credits, for every price of the roster and the round
// prices of the rules (no credit lost to float arithmetic).
TEST(GarageSale, PaysWhatItOffersAtEveryRosterPrice) {
  const std::pair<int, int> table[] = {{10000, 6500},    {50000, 32500},   {100000, 65000},  {18000, 11700},
                                       {20000, 13000},   {22000, 14300},   {42000, 27300},   {45000, 29250},
                                       {48000, 31200},   {95000, 61750},   {99000, 64350},   {105000, 68250},
                                       {210000, 136500}, {230000, 149500}, {250000, 162500}, {0, 0},
                                       {-5, 0},          {2147483647, 1395864370}};
  for (const auto& [price, pays] : table) EXPECT_EQ(Garage_Master::SaleValue(price), pays) << price;
}

// The owned cars as cards: the active one marked, a pick shows that car on the turntable (one car in
// the garage at any time) and stores it as the active car; the sale of the shown car pays 65 % and
// keeps the rest, with the first of them shown and active, and the sold car's file gone.
TEST_F(GarageHub, PickAndSellTheShownCar) {
  Home({{"Velmora", "Sandstorm", 1}, {"Arvik", "Pell", 2}, {"Qasr", "Wadi", 3}}, 1000);
  EXPECT_EQ(CarsInScene(), 1);
  OpenOwnedCars();
  EXPECT_TRUE(Shown(std::string(kCars) + "/PlayerCarsListContainer"));
  EXPECT_TRUE(Shown(std::string(kCars) + "/SellPlayerCarsContainer"));
  EXPECT_FALSE(Shown(std::string(kCars) + "/PlayerOneCarContainer"));
  ASSERT_EQ(Garage()->boxes.size(), 3u);
  EXPECT_EQ(Garage()->ActiveCarIndx, 0);
  EXPECT_EQ(Garage()->activeButton.get(), CardObject(0));
  auto part = [&](int i, const char* name) { return CardObject(i)->transform()->Find(name)->gameObject(); };
  EXPECT_TRUE(part(0, "Status")->activeSelf()) << "the active car's card is marked";
  EXPECT_FALSE(part(1, "Status")->activeSelf());
  EXPECT_EQ(part(1, "Name")->GetComponent<Text>()->text, "Arvik Pell 1.4");
  EXPECT_FALSE(part(1, "Price")->activeSelf());

  Pick(2);
  EXPECT_FALSE(Parked());
  ASSERT_TRUE(RunUntil([&] { return Parked(); }, 3.0f));
  EXPECT_EQ(ShownName(), "Wadi");
  EXPECT_EQ(CarsInScene(), 1) << "the car shown before is gone";
  EXPECT_LT(glm::distance(PlayerCarsMaster::instance->Player->transform()->position(),
                          Garage()->CarParkingPosition->transform()->position()),
            0.5f);
  EXPECT_EQ(Stored().playerActiveCar_Database.ActiveCarID, 3);
  EXPECT_EQ(Stored().playerActiveCar_Database.ActiveCarIndx, 2);

  const std::string wadiFile = Account() + "PlayerCars/CarsCustomizations/Wadi_3_CarCustomization.json";
  WriteText(wadiFile, "{}");
  Click(std::string(kCars) + "/SellPlayerCarsContainer/SellButton");
  Run(0.1f);
  ASSERT_TRUE(Shown("Canvas/MessageContainer/Yes_No_Container"));
  EXPECT_EQ(Ui()->MessagesText->text, "Do you want to sell this car?\n14,300 CR ?");
  EXPECT_FALSE(Shown(kCars));
  EXPECT_TRUE(Ui()->YesButton->Click());
  EXPECT_EQ(StoredMoney(), 1000 + 14300) << "paid and kept at once";
  EXPECT_EQ(PlayerDataProfile::instance->Player_Money, 1000 + 14300);
  CarsProfiles_Database owned = Stored();
  ASSERT_EQ(owned.playerCars_Profiles.size(), 2u);
  EXPECT_EQ(owned.playerCars_Profiles[1].Player_CarName, "Pell");
  EXPECT_EQ(owned.playerActiveCar_Database.ActiveCarName, "Sandstorm") << "the first car is active in the same step";
  EXPECT_EQ(owned.playerActiveCar_Database.ActiveCarIndx, 0);
  Run(0.1f);
  EXPECT_EQ(Ui()->MessagesText->text, "Wadi \n Sold");
  EXPECT_FALSE(Files::Exists(wadiFile));

  ASSERT_TRUE(RunUntil([&] { return Shown(kCars); }, 3.0f));
  EXPECT_FALSE(Shown("Canvas/MessageContainer"));
  EXPECT_EQ(ShownName(), "Sandstorm");
  EXPECT_EQ(CarsInScene(), 1);
  EXPECT_EQ(Garage()->boxes.size(), 2u);
  EXPECT_EQ(Garage()->activeButton.get(), CardObject(0)) << "the list is selected on the active car again";
}

// With one car there is no list and nothing to sell: a sell request says so and changes nothing.
TEST_F(GarageHub, TheOnlyCarCannotBeSold) {
  Home({{"Velmora", "Sandstorm", 1}}, 500);
  OpenOwnedCars();
  EXPECT_TRUE(Shown(std::string(kCars) + "/PlayerOneCarContainer"));
  EXPECT_FALSE(Shown(std::string(kCars) + "/PlayerCarsListContainer"));
  EXPECT_FALSE(Shown(std::string(kCars) + "/SellPlayerCarsContainer"));
  EXPECT_EQ(Find(std::string(kCars) + "/PlayerOneCarContainer/Card/Name")->GetComponent<Text>()->text,
            "Velmora Sandstorm");
  Garage()->Garage_SellCar();
  Run(0.1f);
  ASSERT_TRUE(Shown("Canvas/MessageContainer/Okay_Container"));
  EXPECT_EQ(Ui()->MessagesText->text, "You cannot sell your only car");
  EXPECT_TRUE(Ui()->OkayButton->Click());
  Run(0.1f);
  EXPECT_TRUE(Shown(kCars));
  EXPECT_EQ(Stored().playerCars_Profiles.size(), 1u);
  EXPECT_EQ(StoredMoney(), 500);
  Garage()->Garage_Sell_Car_Accept();
  Run(0.5f);
  EXPECT_EQ(Stored().playerCars_Profiles.size(), 1u) << "the removal refuses too";
}

// Picks made while a car is on its way wait for it, the last one wins; a sale asked meanwhile is
// refused, so it can never sell a car other than the one shown.
TEST_F(GarageHub, QuickPicksQueueAndASaleWaitsForTheShownCar) {
  Home({{"Velmora", "Sandstorm", 1}, {"Arvik", "Pell", 2}, {"Qasr", "Wadi", 3}});
  OpenOwnedCars();
  Pick(1);
  Run(0.2f);
  Pick(2);
  Garage()->Garage_SellCar();
  Run(0.1f);
  EXPECT_FALSE(Shown("Canvas/MessageContainer")) << "no sale while a car is on its way";
  EXPECT_EQ(ShownName(), "Pell") << "the first pick is on its way";
  ASSERT_TRUE(RunUntil([&] { return ShownName() == "Wadi" && Parked(); }, 4.0f));
  EXPECT_EQ(Stored().playerActiveCar_Database.ActiveCarName, "Wadi");
  EXPECT_EQ(CarsInScene(), 1);

  Garage()->Garage_SellCar();
  Run(0.1f);
  EXPECT_TRUE(Ui()->YesButton->Click());
  CarsProfiles_Database owned = Stored();
  ASSERT_EQ(owned.playerCars_Profiles.size(), 2u);
  EXPECT_EQ(owned.playerCars_Profiles[0].Player_CarName, "Sandstorm");
  EXPECT_EQ(owned.playerCars_Profiles[1].Player_CarName, "Pell") << "the car sold is the one shown";
}
