#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/Text.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/garage/Garage_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/saves/CarsProfiles_Database.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/startup/ScreenFade_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

constexpr const char* kAccount = "Player_#7/";
constexpr const char* kCars = "Canvas/PlayerCarsMenu";
constexpr const char* kList = "Canvas/PlayerCarsMenu/PlayerCarsListContainer/Viewport/Content";

struct Owned {
  const char* brand;
  const char* name;
  int id;
};

// A returning player at home who owns the given cars (the first active) and the given money.
class GarageHub : public GarageSceneFixture {
 protected:
  void Home(const std::vector<Owned>& cars, int money = 1000) {
    SeedGuest("Player_#7");
    WriteText(Account() + "/Tutorial/GameTutorial.json", R"({"IntroRaceTutorialsIndx":1,"TutorialsCompleteIndx":1})");
    std::string list, maxId = "0";
    for (const Owned& c : cars) {
      list += std::string(list.empty() ? "" : ",") + R"({"Player_CarBrand":")" + c.brand + R"(","Player_CarName":")" +
              c.name + R"(","Player_CarID":)" + std::to_string(c.id) + "}";
      maxId = std::to_string(std::max(std::stoi(maxId), c.id));
    }
    WriteText(CarsFile(), R"({"playerCarsID_Database":{"Car_ID_Count":)" + maxId +
                              R"(},"playerActiveCar_Database":{"ActiveCarBrand":")" + cars[0].brand +
                              R"(","ActiveCarName":")" + cars[0].name + R"(","ActiveCarID":)" +
                              std::to_string(cars[0].id) + R"(},"playerCars_Profiles":[)" + list + "]}");
    WriteText(Account() + "PlayerData/PlayerData.json", R"({"Player_Money":)" + std::to_string(money) + "}");
    StartGarage();
    ASSERT_TRUE(RunUntil([&] { return Shown("Canvas/HomeMenu") && ScreenFade_Master::instance->FadeValue <= 0.0f; },
                         12.0f));
    ASSERT_TRUE(RunUntil([&] { return Garage()->inList.size() == cars.size() && !Garage()->SetupPlayerCarsNow; }, 3.0f));
  }
  std::string Account() const { return Root() + kAccount; }
  std::string CarsFile() const { return Account() + "PlayerCars/PlayerCarsData.json"; }
  Garage_Master* Garage() { return Garage_Master::instance.get(); }
  Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }
  void OpenOwnedCars() {
    Click("Canvas/HomeMenu/GarageButton");
    Run(0.1f);
    ASSERT_TRUE(Shown("Canvas/GarageMenu"));
    Click("Canvas/GarageMenu/PlayerCarsButton");
    Run(0.5f);
    ASSERT_TRUE(Shown(kCars));
  }
  GameObject* CardObject(int i) {
    const auto& boxes = Garage()->boxes;
    return i < static_cast<int>(boxes.size()) ? boxes[static_cast<size_t>(i)].get() : nullptr;
  }
  void Pick(int i) {
    GameObject* card = CardObject(i);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->GetComponent<Button>()->Click());
  }
  bool Parked() { return Garage()->GetCarIndx == 0 && !Garage()->GetCarNow; }
  std::string ShownName() {
    GameObject* car = PlayerCarsMaster::instance->Player.get();
    return car ? car->GetComponent<Car_Profile>()->CarName : "";
  }
  CarsProfiles_Database Stored() {
    CarsProfiles_Database owned;
    EXPECT_EQ(SaveFile::Read(CarsFile(), owned), LoadResult::Loaded);
    return owned;
  }
  int StoredMoney() {
    PlayerData_Database wallet;
    EXPECT_EQ(SaveFile::Read(Account() + "PlayerData/PlayerData.json", wallet), LoadResult::Loaded);
    return wallet.Player_Money;
  }
  int CarsInScene() { return static_cast<int>(engine->FindAll<Car>().size()); }
};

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
  EXPECT_EQ(Ui()->MessagesText->text, "Do you want to sell this car?\n14300 CR ?");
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
