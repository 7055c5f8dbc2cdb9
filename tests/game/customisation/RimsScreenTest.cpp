#include <gtest/gtest.h>

#include "engine/io/SaveFile.h"
#include "engine/ui/Text.h"
#include "game/cars/wheels/RimComponent.h"
#include "game/customisation/CarRimsData.h"
#include "game/customisation/RimsCatalogue.h"
#include "game/customisation/RimsSystem.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster_Profile.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/texts/Languages_Master.h"
#include "support/OwnedCarsHome.h"

using namespace velmora;

namespace {

constexpr const char* kMenu = "Canvas/CarRims_Menu";
constexpr const char* kContent = "Canvas/CarRims_Menu/RimsList/Viewport/Content/RimCard";

class RimsScreen : public OwnedCarsHome {
 protected:
  void OpenScreen() {
    ASSERT_TRUE(RunUntil([&] { return Screen() && Screen()->RimsCardsInitialized && Rims() && !Rims()->RearRimsObjs.empty(); }, 8.0f));
    Run(0.5f);
    Click("Canvas/HomeMenu/GarageButton");
    Run(0.1f);
    Click("Canvas/GarageMenu/CustomizationsButton");
    Run(0.1f);
    Click("Canvas/CustomizationsMenu/RimsButton");
    Run(0.3f);
    ASSERT_TRUE(Shown(kMenu));
  }
  RimsSystem* Screen() { return RimsSystem::instance.get(); }
  CarRimsData* Rims() {
    GameObject* car = PlayerCarsMaster::instance ? PlayerCarsMaster::instance->Player.get() : nullptr;
    return car ? car->GetComponentInChildren<CarRimsData>(true) : nullptr;
  }
  std::string Card(int i) { return kContent + std::to_string(i); }
  std::string TextAt(const std::string& path) { return Find(path)->GetComponent<Text>()->text; }
  void View(const char* tab) {
    Click(std::string(kMenu) + "/Views/" + tab);
    Run(0.4f);
  }
  void PickAndBuy(int rim) {
    Click(Card(rim));
    Run(0.3f);
    Click(std::string(kMenu) + "/RimsBuy_Button");
    Run(0.1f);
  }
  int CardPrice(int rim) { return Screen()->RimsPrices[static_cast<size_t>(rim)]; }
  Rims_Database StoredRims() {
    Car_CustomizationsDatabaseMaster_Profile car;
    EXPECT_EQ(SaveFile::Read(Account() + "PlayerCars/CarsCustomizations/Sandstorm_1_CarCustomization.json", car),
              LoadResult::Loaded);
    return car.car_CustomizationsDatabaseMaster.rims_Database;
  }
};

}  // namespace

// A card's price is the rim for all four wheels; all wheels cost the card, one axle half of it,
// the other axle keeping its owned rim for nothing.
TEST_F(RimsScreen, PricesForAllWheelsAndEachAxle) {
  Home({{"Velmora", "Sandstorm", 1}}, 100000);
  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  const int rim = RimsCatalogue::IndexOf("Miraj-3");
  ASSERT_GT(rim, 0);
  const int card = CardPrice(rim);
  EXPECT_EQ(card, 4 * 410);
  EXPECT_EQ(TextAt(Card(rim) + "/Price"), std::to_string(card));
  struct Case {
    const char* tab;
    int price;
  };
  for (const Case& c : {Case{"AllRims", card}, Case{"FrontRims", card / 2}, Case{"RearRims", card / 2}}) {
    SCOPED_TRACE(c.tab);
    // Back to the stock rims all round, then the rim on the axles of the tab.
    View("AllRims");
    Click(Card(0));
    Run(0.3f);
    View(c.tab);
    Click(Card(rim));
    Run(0.3f);
    EXPECT_EQ(TextAt(std::string(kMenu) + "/RimsBuy_Button/Label"), "Buy");
    Click(std::string(kMenu) + "/RimsBuy_Button");
    Run(0.1f);
    EXPECT_EQ(Screen()->Price, c.price);
    ASSERT_TRUE(Ui()->NoButton->Click());
  }
}

// A rear-only purchase: charged half the card, the car's file holds the stock front and the new
// rear, the rear wheels show it at once, its card reads equipped at the rear, and the next start
// spawns the car on it.
TEST_F(RimsScreen, ARearRimBoughtIsFittedChargedAndKept) {
  Home({{"Velmora", "Sandstorm", 1}}, 100000);
  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  const int rim = RimsCatalogue::IndexOf("Tessar-1");
  const int half = CardPrice(rim) / 2;
  View("RearRims");
  PickAndBuy(rim);
  EXPECT_EQ(Ui()->MessagesText->text, Languages_Master::instance->GetMessage(Languages_Master::MessageKey::RimsBuy));
  EXPECT_EQ(Rims()->RearRimsObjs[0]->name, "Tessar-1") << "previewed at once";
  EXPECT_EQ(Rims()->FrontRimsObjs[0]->name, "RimStock");
  ASSERT_TRUE(Ui()->YesButton->Click());
  EXPECT_EQ(StoredMoney(), 100000 - half);
  EXPECT_EQ(PlayerDataProfile::instance->Player_Money, 100000 - half);
  const Rims_Database stored = StoredRims();
  EXPECT_EQ(stored.EquipedFrontRimsName, "RimStock");
  EXPECT_EQ(stored.EquipedRearRimsName, "Tessar-1");
  EXPECT_EQ(stored.EquipedRearRimsIndx, rim);
  ASSERT_GT(stored.PurchasedRims.size(), static_cast<size_t>(rim));
  EXPECT_EQ(stored.PurchasedRims[static_cast<size_t>(rim)], 1);
  Run(3.0f);
  EXPECT_TRUE(Shown(kMenu));
  EXPECT_EQ(TextAt(Card(rim) + "/State"), "Equipped rear");
  EXPECT_EQ(Screen()->Price, 0);

  // Nothing unsaved now: quitting asks nothing and keeps the bought rims on.
  Click(std::string(kMenu) + "/BackButton");
  Run(0.7f);
  EXPECT_FALSE(Ui()->MessageContainer->activeSelf());
  EXPECT_TRUE(Shown("Canvas/CustomizationsMenu"));
  EXPECT_EQ(Rims()->RearRimsObjs[1]->name, "Tessar-1");

  engine.reset();
  engine = std::make_unique<Engine>(options);
  StartGarage();
  ASSERT_TRUE(RunUntil([&] { return Rims() && !Rims()->RearRimsObjs.empty() && Rims()->RearRimsObjs[0] &&
                                    Rims()->RearRimsObjs[0]->name == "Tessar-1"; }, 14.0f));
  EXPECT_EQ(Rims()->FrontRimsObjs[0]->name, "RimStock");
  EXPECT_EQ(Rims()->EquipedRearRimsIndex, rim);
}

// Leaving after previews asks first; leaving unsaved puts the fitted rims back on both axles; a
// short wallet is refused with the preview kept.
TEST_F(RimsScreen, LeavingUnsavedPutsTheFittedRimsBack) {
  Home({{"Velmora", "Sandstorm", 1}}, 100);
  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  const int rim = RimsCatalogue::IndexOf("Corvane-2");
  PickAndBuy(rim);
  EXPECT_TRUE(Ui()->Okay_Container->activeSelf());
  ASSERT_TRUE(Ui()->OkayButton->Click());
  EXPECT_EQ(Rims()->FrontRimsObjs[0]->name, "Corvane-2");
  EXPECT_EQ(StoredMoney(), 100);
  Click(std::string(kMenu) + "/BackButton");
  Run(0.1f);
  EXPECT_EQ(Ui()->MessagesText->text,
            Languages_Master::instance->GetMessage(Languages_Master::MessageKey::RimsQuitWithoutSave));
  ASSERT_TRUE(Ui()->YesButton->Click());
  Run(0.9f);
  EXPECT_TRUE(Shown("Canvas/CustomizationsMenu"));
  for (const auto* axle : {&Rims()->FrontRimsObjs, &Rims()->RearRimsObjs})
    for (const Ref<GameObject>& root : *axle) EXPECT_EQ(root->name, "RimStock");
}
