#include <gtest/gtest.h>

#include "engine/reflect/Codecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "game/cars/body/TireIndx.h"
#include "game/customisation/CarTiresData.h"
#include "game/customisation/TiresSystem.h"
#include "game/customisation/TyreBrandsCatalogue.h"
#include "game/customisation/TyreStock.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster_Profile.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"
#include "support/OwnedCarsHome.h"
#include "support/TyreSidewalls.h"

using namespace velmora;

namespace {

constexpr const char* kMenu = "Canvas/CarTires_Menu";
constexpr const char* kOptions = "Canvas/CarTires_Menu/TiresOptionsContainer";
constexpr int kStreet = 0, kGrip = 1, kDrift = 2;

// The Sandstorm at home on a street set worn to 40, with Grip and Drift bought: one spare Drift
// set in stock, a Grip set the car drove before at 70, and brand 1 bought.
class TyresScreen : public OwnedCarsHome {
 protected:
  void Start(int money = 100000, int driftSpares = 1, float streetUsage = 40.0f, int streetSpares = 0) {
    Car_CustomizationsDatabaseMaster car;
    car.CarName = "Sandstorm";
    car.CarID = 1;
    car.tires_Database = Tires_Database(TireIndx::kStockSize, TireIndx::kStockSize, kStreet, 0);
    TireTypeProfile street = TyreStock::NewSet(kStreet), grip = TyreStock::NewSet(kGrip);
    street.TireUsage = streetUsage;
    grip.TireUsage = 70.0f;
    car.active_TireTypeProfileDatabase = Active_TireTypeProfileDatabase(kStreet, street);
    car.active_TireTypeProfile_List_Database.Active_TireTypeProfile_List = {car.active_TireTypeProfileDatabase,
                                                                            Active_TireTypeProfileDatabase(kGrip, grip)};
    WriteText(Account() + "PlayerCars/CarsCustomizations/Sandstorm_1_CarCustomization.json",
              reflect::WriteText(Car_CustomizationsDatabaseMaster_Profile(car)));
    TyreStock stock;
    stock.Add(kGrip, 1);
    ASSERT_TRUE(stock.Take(kGrip));
    stock.Add(kDrift, std::max(driftSpares, 1));
    for (int i = driftSpares; i < 1; ++i) ASSERT_TRUE(stock.Take(kDrift));
    if (streetSpares > 0) stock.Add(kStreet, streetSpares);
    stock.purchased.PurchasedTyresBrands[1] = 1;
    for (const SaveJournal::Entry& file : stock.Files(Account() + "PlayerData/PurchasedTires.json", Account() + "PlayerData/TiresTypesPacks.json"))
      WriteText(file.path, file.text);
    Home({{"Velmora", "Sandstorm", 1}}, money);
    ASSERT_TRUE(RunUntil([&] { return Tyres() && Tyres()->TiresUsageActive && Screen(); }, 10.0f));
    Run(CarTiresData::kRediscoverWait + TiresSystem::kStartInitialize);
    Click("Canvas/HomeMenu/GarageButton");
    Run(0.1f);
    Click("Canvas/GarageMenu/CustomizationsButton");
    Run(0.1f);
    Click("Canvas/CustomizationsMenu/TiresButton");
    Run(0.3f);
    ASSERT_TRUE(Shown(kMenu));
  }
  TiresSystem* Screen() { return TiresSystem::instance.get(); }
  CarTiresData* Tyres() {
    GameObject* car = PlayerCarsMaster::instance ? PlayerCarsMaster::instance->Player.get() : nullptr;
    return car ? car->GetComponentInChildren<CarTiresData>(true) : nullptr;
  }
  void Tab(const char* tab) {
    Click(std::string(kMenu) + "/Tabs/" + tab);
    Run(0.2f);
  }
  void Card(const std::string& path) {
    Click(path);
    Run(0.2f);
  }
  void TypeCard(int t) { Card(std::string(kOptions) + "/TiresTypesContainer/TireCard" + std::to_string(t)); }
  void BrandCard(int b) { Card(std::string(kOptions) + "/TiresBrandsContainer/BrandCard" + std::to_string(b)); }
  Button* SwitchRenew() { return Find(std::string(kOptions) + "/TiresTypes_ActionsContainer/Switch_Renew_Button")->GetComponent<Button>(); }
  bool BoxShown() { return Ui()->MessageContainer->activeInHierarchy() && Ui()->Yes_No_Container->activeInHierarchy(); }
  void Yes() {
    ASSERT_TRUE(Ui()->YesButton->Click());
    Run(CarTiresData::kStoreWait + 0.1f);
  }
  void No() {
    ASSERT_TRUE(Ui()->NoButton->Click());
    Run(0.1f);
  }
  int Money() {
    PlayerData_Database data;
    EXPECT_EQ(SaveFile::Read(Account() + "PlayerData/PlayerData.json", data), LoadResult::Loaded);
    return data.Player_Money;
  }
  Car_CustomizationsDatabaseMaster Stored() {
    Car_CustomizationsDatabaseMaster_Profile car;
    EXPECT_EQ(SaveFile::Read(Account() + "PlayerCars/CarsCustomizations/Sandstorm_1_CarCustomization.json", car),
              LoadResult::Loaded);
    return car.car_CustomizationsDatabaseMaster;
  }
  TyreStock StoredStock() {
    TyreStock stock;
    stock.Read(Account() + "PlayerData/PurchasedTires.json", Account() + "PlayerData/TiresTypesPacks.json");
    return stock;
  }
  void Slide(const char* slider, float value) {
    Find(std::string(kOptions) + "/TiresSizeContainer/" + slider)->GetComponent<Slider>()->SetValue(value);
    Run(0.3f);
  }
};

}  // namespace

// What each stage asks for its choice: a pack card its sets at the type's set price, a brand not
// bought its price, a bought brand and the sizes nothing (still asking); the equipped brand opens
// no box at all.
TEST_F(TyresScreen, PricesOfPacksBrandsAndSizes) {
  ASSERT_NO_FATAL_FAILURE(Start());
  TypeCard(kGrip);
  Click(std::string(kOptions) + "/TiresTypes_ActionsContainer/BuyPacksButton");
  Run(0.2f);
  const int set = TyreStock::NewSet(kGrip).TirePrice;
  for (int card = 0; card < 3; ++card) {
    Card(std::string(kMenu) + "/TiresTypesPacksContainer/PackCard" + std::to_string(card));
    EXPECT_EQ(Screen()->PackPrice(kGrip, card), set * Screen()->TiresTypesSetPacks[static_cast<size_t>(card)]);
    Click(std::string(kMenu) + "/TiresTypesPacksContainer/OrderButton");
    Run(0.1f);
    EXPECT_TRUE(BoxShown()) << card;
    EXPECT_EQ(Screen()->Price, Screen()->PackPrice(kGrip, card)) << card;
    No();
  }
  Click(std::string(kMenu) + "/TiresTypesPacksContainer/PacksBackButton");
  Run(0.2f);

  struct Ask {
    const char* tab;
    int brand;  // -1: the size stage
    bool box;
    int price;
  };
  const int brand2 = TyreBrandsCatalogue::All()[2].BrandPrice;
  ASSERT_GT(brand2, 0);
  for (const Ask& ask : {Ask{"BrandsTab", 2, true, brand2}, Ask{"BrandsTab", 1, true, 0}, Ask{"BrandsTab", 0, false, 0},
                         Ask{"SizeTab", -1, true, 0}}) {
    SCOPED_TRACE(ask.brand);
    Tab(ask.tab);
    if (ask.brand >= 0) BrandCard(ask.brand);
    Screen()->TiresSystem_BuyTires();
    Run(0.1f);
    EXPECT_EQ(BoxShown(), ask.box);
    if (ask.box) EXPECT_EQ(Screen()->Price, ask.price);
    if (ask.box) No();
  }
}

// The packs view shows the previewed type: every pack card its pack picture, the background its
// tread, both drawn by the sprite tables. A type the scene has no pictures for keeps those shown.
TEST_F(TyresScreen, PacksShowThePreviewedTypesPictures) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const std::string packs = std::string(kMenu) + "/TiresTypesPacksContainer/";
  auto sprite = [&](const std::string& path) { return Find(path)->GetComponent<Image>()->sprite; };
  auto openPacks = [&](int type) {
    TypeCard(type);
    Click(std::string(kOptions) + "/TiresTypes_ActionsContainer/BuyPacksButton");
    Run(0.2f);
  };
  const auto& types = SharedDatabaseProfiles_Master::tiresPacksProfilesData();
  for (int type : {kGrip, kDrift, kStreet}) {
    const std::string name = types[static_cast<size_t>(type)].TireTypeProfileData.TireType;
    SCOPED_TRACE(name);
    openPacks(type);
    EXPECT_TRUE(Shown(packs + "TiresTypesBackgroundImage"));
    EXPECT_EQ(sprite(packs + "TiresTypesBackgroundImage"), "Tyres/" + name + "Tread");
    for (int card = 0; card < 3; ++card) EXPECT_EQ(sprite(packs + "PackCard" + std::to_string(card) + "/Picture"), "Tyres/" + name + "Pack");
    for (const std::string& drawn : {sprite(packs + "TiresTypesBackgroundImage"), sprite(packs + "PackCard0/Picture")}) {
      const SpriteShape* shape = SpriteLibrary::Find(drawn);
      ASSERT_NE(shape, nullptr) << drawn;
      EXPECT_FALSE(shape->parts.empty()) << drawn;
    }
    Click(packs + "PacksBackButton");
    Run(0.2f);
  }
  Screen()->TiresTypesSetPacksIcons.resize(1);
  Screen()->TiresTypesIcons.resize(1);
  openPacks(kDrift);
  EXPECT_EQ(sprite(packs + "PackCard1/Picture"), "Tyres/StreetPack");
  EXPECT_EQ(sprite(packs + "TiresTypesBackgroundImage"), "Tyres/StreetTread");
}

// A switch mounts a new set that is the spare taken from the stock, or goes back to the car's own
// set with its wear; the set going off keeps its wear (it is not the one renewed), in the car and
// in its file.
TEST_F(TyresScreen, SwitchesMountASpareOrContinueTheCarsSet) {
  ASSERT_NO_FATAL_FAILURE(Start());
  struct Case {
    int to;
    float usage;
    int driftSpares;
    int offType;
    float offUsage;
  };
  for (const Case& c : {Case{kDrift, 100.0f, 0, kStreet, 40.0f}, Case{kGrip, 70.0f, 0, kDrift, 100.0f}}) {
    SCOPED_TRACE(c.to);
    TypeCard(c.to);
    EXPECT_TRUE(SwitchRenew()->IsInteractable());
    ASSERT_TRUE(SwitchRenew()->Click());
    Run(CarTiresData::kSwitchWait + 0.3f);
    CarTiresData* tyres = Tyres();
    EXPECT_EQ(tyres->EquipedTiresTypeIndx, c.to);
    EXPECT_FLOAT_EQ(tyres->activeTireType.TireTypeProfile.TireUsage, c.usage);
    EXPECT_EQ(tyres->stock.Count(kDrift), c.driftSpares);
    EXPECT_EQ(StoredStock().Count(kDrift), c.driftSpares);
    const Car_CustomizationsDatabaseMaster stored = Stored();
    EXPECT_EQ(stored.active_TireTypeProfileDatabase.TireTypeIndx, c.to);
    EXPECT_FLOAT_EQ(stored.active_TireTypeProfileDatabase.TireTypeProfile.TireUsage, c.usage);
    for (const auto& set : stored.active_TireTypeProfile_List_Database.Active_TireTypeProfile_List)
      if (set.TireTypeIndx == c.offType) EXPECT_FLOAT_EQ(set.TireTypeProfile.TireUsage, c.offUsage) << "the set going off";
  }
}

// With no spare of a type the car never had, the button is disabled and nothing changes.
TEST_F(TyresScreen, NoSpareNoSwitch) {
  ASSERT_NO_FATAL_FAILURE(Start(100000, 0));
  TypeCard(kDrift);
  EXPECT_FALSE(SwitchRenew()->IsInteractable());
  Screen()->TiresSystem_SwitchTires();
  Run(0.5f);
  EXPECT_EQ(Tyres()->EquipedTiresTypeIndx, kStreet);
  EXPECT_FLOAT_EQ(Tyres()->activeTireType.TireTypeProfile.TireUsage, 40.0f);
}

// Renew is offered on the equipped type only once its set is worn to 15 and a spare is stored; it
// takes the spare and puts the set back to 100.
struct RenewCase {
  float usage;
  int spares;
  bool enabled;
};
class TyresRenew : public TyresScreen, public ::testing::WithParamInterface<RenewCase> {};

TEST_P(TyresRenew, NeedsAWornSetAndASpare) {
  const RenewCase c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Start(100000, 1, c.usage, c.spares));
  TypeCard(kStreet);
  EXPECT_EQ(SwitchRenew()->IsInteractable(), c.enabled);
  Screen()->TiresSystem_RenewTires();
  Run(CarTiresData::kStoreWait + 0.2f);
  EXPECT_FLOAT_EQ(Tyres()->activeTireType.TireTypeProfile.TireUsage, c.enabled ? 100.0f : c.usage);
  EXPECT_EQ(StoredStock().Count(kStreet), c.enabled ? 0 : c.spares);
}

INSTANTIATE_TEST_SUITE_P(WornAndStocked, TyresRenew,
                         ::testing::Values(RenewCase{15.0f, 1, true}, RenewCase{16.0f, 1, false}, RenewCase{10.0f, 0, false}));

// A pack bought with sizes still previewed buys the pack only: the stored sizes stay, and the
// previewed sizes are still unsaved, so leaving asks and then puts the equipped tyres back.
TEST_F(TyresScreen, APackBuysOnlyThePackNotTheSizesPreviewed) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const int money = Money();
  Tab("SizeTab");
  Slide("FrontTiresSizeSlider", 2.0f);
  Slide("RearTiresSizeSlider", 9.0f);
  EXPECT_EQ(Tyres()->FrontTyres[0]->GetComponent<TireIndx>()->Indx, 2) << "previewed on the car";
  Tab("TypesTab");
  TypeCard(kDrift);
  Click(std::string(kOptions) + "/TiresTypes_ActionsContainer/BuyPacksButton");
  Run(0.2f);
  Click(std::string(kMenu) + "/TiresTypesPacksContainer/OrderButton");
  Run(0.1f);
  ASSERT_TRUE(BoxShown());
  Yes();
  EXPECT_EQ(Money(), money - Screen()->PackPrice(kDrift, 0));
  EXPECT_EQ(StoredStock().Count(kDrift), 1 + Screen()->TiresTypesSetPacks[0]);
  const Tires_Database sizes = Stored().tires_Database;
  EXPECT_EQ(sizes.EquipedFrontTyresSize, TireIndx::kStockSize);
  EXPECT_EQ(sizes.EquipedRearTyresSize, TireIndx::kStockSize);

  Run(TiresSystem::kPurchaseClose);
  Click(std::string(kMenu) + "/BackButton");
  Run(0.1f);
  ASSERT_TRUE(BoxShown()) << "the sizes are still unsaved";
  ASSERT_TRUE(Ui()->YesButton->Click());
  Run(1.0f);
  EXPECT_FALSE(Shown(kMenu));
  EXPECT_TRUE(Shown("Canvas/CustomizationsMenu"));
  for (const auto* axle : {&Tyres()->FrontTyres, &Tyres()->RearTyres})
    for (const Ref<GameObject>& tyre : *axle) EXPECT_EQ(tyre->GetComponent<TireIndx>()->Indx, TireIndx::kStockSize);
}

// Sizes applied are stored, and the car keeps them across the rediscovery after the fit.
TEST_F(TyresScreen, AppliedSizesAreStoredAndStayOnTheCar) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Tab("SizeTab");
  Slide("FrontTiresSizeSlider", 3.0f);
  Screen()->TiresSystem_BuyTires();
  Run(0.1f);
  ASSERT_TRUE(BoxShown());
  Yes();
  EXPECT_EQ(Stored().tires_Database.EquipedFrontTyresSize, 3);
  EXPECT_EQ(Stored().tires_Database.EquipedRearTyresSize, TireIndx::kStockSize);
  Run(TiresSystem::kPurchaseClose);
  Click(std::string(kMenu) + "/BackButton");
  Run(CarTiresData::kRediscoverWait + 0.5f);
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(Tyres()->EquipedFrontTiresSize, 3);
  for (const Ref<GameObject>& tyre : Tyres()->FrontTyres) EXPECT_EQ(tyre->GetComponent<TireIndx>()->Indx, 3);
}

// A brand previewed goes on all four sidewalls, also onto tyres of a size previewed after it
// (from the equipped brand once its stage is left); leaving without buying puts the equipped
// brand back, and a bought brand applied stays on through the rediscovery.
TEST_F(TyresScreen, BrandsShowOnEverySidewallUntilLeftWithout) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const auto all = [](int brand) { return std::vector<std::string>(4, test::BrandMaterial(brand)); };
  EXPECT_EQ(test::SidewallMaterials(*Tyres()), all(0));
  Tab("BrandsTab");
  BrandCard(2);
  EXPECT_EQ(test::SidewallMaterials(*Tyres()), all(2)) << "previewed";
  Tab("SizeTab");
  EXPECT_EQ(test::SidewallMaterials(*Tyres()), all(0)) << "another stage shows the equipped brand";
  Slide("FrontTiresSizeSlider", 4.0f);
  EXPECT_EQ(test::SidewallMaterials(*Tyres()), all(0)) << "new models";
  Tab("BrandsTab");
  BrandCard(1);
  EXPECT_EQ(test::SidewallMaterials(*Tyres()), all(1));
  Click(std::string(kMenu) + "/BackButton");
  Run(0.1f);
  ASSERT_TRUE(BoxShown());
  ASSERT_TRUE(Ui()->YesButton->Click());
  Run(CarTiresData::kRediscoverWait + 0.5f);
  EXPECT_EQ(test::SidewallMaterials(*Tyres()), all(0)) << "left without buying";

  Click("Canvas/CustomizationsMenu/TiresButton");
  Run(0.3f);
  Tab("BrandsTab");
  BrandCard(1);
  Screen()->TiresSystem_BuyTires();
  Run(0.1f);
  ASSERT_TRUE(BoxShown());
  Yes();
  EXPECT_EQ(Stored().tires_Database.EquipedTyresBrand, 1);
  Run(TiresSystem::kPurchaseClose);
  Click(std::string(kMenu) + "/BackButton");
  Run(CarTiresData::kRediscoverWait + 0.5f);
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(Tyres()->EquipedTiresBrandIndx, 1);
  EXPECT_EQ(test::SidewallMaterials(*Tyres()), all(1));
}
