#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cars/mechanics/Car_Gas.h"
#include "game/cars/mechanics/GasDatabase.h"
#include "game/online/ads/Rewarded_Ads_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/markers/GasStation_Ref.h"
#include "game/world/start/DirectSceneStart.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/station/FuelSale.h"
#include "game/world/station/GameplayGasStation_Master.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

TEST(FuelSale, ChargesOnlyForTheLitresThatFit) {
  const GasProfile tenLitres("10L", false, false, 300, 0, 10), full("Full", false, false, 1500, 0, 50),
      video("Full", false, true, 0, 0, 50), gold("Full", true, false, 0, 20, 50), both("x", true, true, 9, 9, 9);
  struct Case {
    const char* name;
    GasProfile pack;
    float tank;
    FuelSale::Kind kind;
    float litres;
    int price;
  } cases[] = {
      {"all of it fits", tenLitres, 20.0f, FuelSale::Kind::Cash, 10.0f, 300},
      {"half of it fits", tenLitres, 45.0f, FuelSale::Kind::Cash, 5.0f, 150},
      {"half a litre fits", full, 49.5f, FuelSale::Kind::Cash, 0.5f, 15},
      {"a full tank takes nothing", full, 50.0f, FuelSale::Kind::Nothing, 0.0f, 0},
      {"gold fills the tank for its price", gold, 12.0f, FuelSale::Kind::Golds, 38.0f, 20},
      {"the video pack is the refill card's", video, 10.0f, FuelSale::Kind::Video, 0.0f, 0},
      {"a pack of both kinds sells nothing", both, 10.0f, FuelSale::Kind::Nothing, 0.0f, 0},
  };
  for (const Case& c : cases) {
    FuelSale sale = FuelSale::For(c.pack, c.tank, 50.0f);
    EXPECT_EQ(sale.kind, c.kind) << c.name;
    EXPECT_FLOAT_EQ(sale.litres, c.litres) << c.name;
    EXPECT_EQ(sale.price, c.price) << c.name;
  }
}

constexpr const char* kScreen = "DesertEnvironmentManagers/Canvas/GasStationContainer";
constexpr const char* kGo = "DesertEnvironmentManagers/Canvas/GasStationInfoContainer/GoButton";

// The map's fixture scene with a guest whose wallet and tank are on disk; the car stopped at
// the station.
class GasStation : public GarageSceneFixture {
 protected:
  void Start(int money, float tank) {
    SeedGuest("G1");
    Files::CreateDirectories(Folder());
    ASSERT_TRUE(SaveFile::Write(Folder() + "PlayerData.json", PlayerData_Database(5, money, 0, 0, 0, 0)));
    ASSERT_TRUE(SaveFile::Write(Folder() + "GasData.json", GasDatabase(tank)));
    ASSERT_TRUE(DirectSceneStart::Launch("MapTestGround"));
    Run(8.0f);
    station = GameplayGasStation_Master::instance.get();
    ASSERT_NE(station, nullptr);
    ASSERT_TRUE(station->Player);
    gas = station->Player->GetComponentInChildren<Car_Gas>(true);
    ASSERT_NE(gas, nullptr);
    ASSERT_FLOAT_EQ(gas->GasTank, tank);
    gas->GasType_isSuper = true;  // no fuel burnt on the way in, so the litres add up exactly
    station->Player->transform()->SetPosition(glm::vec3(0.0f, 0.5f, 148.0f));
    Run(1.0f);
    ASSERT_TRUE(station->isGasStationOnHold);
  }
  std::string Folder() const { return Root() + "G1/PlayerData/"; }
  Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }
  void OpenFuelTab() {
    Click(kGo);
    Run(0.5f);
    Click(std::string(kScreen) + "/Tabs/GasTab");
    Run(0.2f);
  }
  void PickCard(int i) {
    Click(std::string(kScreen) + "/GasContainer/GasCard" + std::to_string(i));
    Run(0.2f);
  }
  void Buy() {
    Click(std::string(kScreen) + "/Gas_BuyButtonsContainer/BuyButton");
    Run(0.1f);
  }
  PlayerData_Database Stored() {
    PlayerData_Database record;
    EXPECT_EQ(SaveFile::Read(Folder() + "PlayerData.json", record), LoadResult::Loaded);
    return record;
  }
  float StoredTank() {
    GasDatabase record;
    EXPECT_EQ(SaveFile::Read(Folder() + "GasData.json", record), LoadResult::Loaded);
    return record.GasTank;
  }
  GameplayGasStation_Master* station = nullptr;
  Car_Gas* gas = nullptr;
};

TEST_F(GasStation, OpeningAndClosingTheScreen) {
  Start(1000, 20.0f);
  GameObject* zone = engine->FindAll<GasStation_Ref>(true).at(0)->gameObject();
  Click(kGo);
  Run(0.5f);
  EXPECT_TRUE(station->isGasStationStage);
  EXPECT_TRUE(Ui()->GasStationContainer->activeInHierarchy());
  EXPECT_FALSE(Ui()->HUDContainer->activeInHierarchy());
  EXPECT_TRUE(station->isTires_TypesStage) << "the tyre-types tab opens first";
  EXPECT_TRUE(gas->OnFuelFreezing) << "no fuel burnt while the screen is open";
  for (BoxCollider* box : zone->GetComponents<BoxCollider>()) EXPECT_FALSE(box->enabled());

  Click(std::string(kScreen) + "/Tabs/GasTab");
  Run(0.2f);
  EXPECT_TRUE(station->isGas_Stage);
  EXPECT_TRUE(station->GasContainer->activeInHierarchy());
  EXPECT_FALSE(station->TiresTypesContainer->activeInHierarchy());
  EXPECT_EQ(station->GasUsageText->text, "20L");
  EXPECT_EQ(engine->FindByPath(std::string(kScreen) + "/GasContainer/GasCard0/Price")->GetComponent<Text>()->text,
            "300");

  Click(std::string(kScreen) + "/BackButton");
  Run(0.1f);
  EXPECT_FALSE(station->isGasStationStage);
  EXPECT_FALSE(Ui()->GasStationContainer->activeInHierarchy());
  EXPECT_TRUE(Ui()->HUDContainer->activeInHierarchy());
  EXPECT_FALSE(gas->OnFuelFreezing);
  for (BoxCollider* box : zone->GetComponents<BoxCollider>()) EXPECT_TRUE(box->enabled());
}

// Each purchase leaves the wallet and the tank on disk as the game shows them.
TEST_F(GasStation, Purchases) {
  struct Case {
    const char* name;
    int money;
    float tank;
    int card;
    int moneyAfter;
    float tankAfter;
    bool shortage;
  } cases[] = {
      {"ten litres", 1000, 20.0f, 0, 700, 30.0f, false},
      {"ten litres into a tank with room for five", 1000, 45.0f, 0, 850, 50.0f, false},
      {"a full tank for the half litre that fits", 2000, 49.5f, 1, 1985, 50.0f, false},
      {"money exactly the price", 300, 20.0f, 0, 0, 30.0f, false},
      {"money one short", 299, 20.0f, 0, 299, 20.0f, true},
      {"the video card at the station", 1000, 20.0f, 2, 1000, 20.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Start(c.money, c.tank);
    OpenFuelTab();
    if (c.card != 0) PickCard(c.card);
    Buy();
    EXPECT_FLOAT_EQ(gas->GasTank, c.tankAfter);
    if (c.moneyAfter != c.money) EXPECT_EQ(PlayerDataProfile::instance->Player_Money, c.moneyAfter);
    EXPECT_EQ(Stored().Player_Money, c.moneyAfter);
    EXPECT_EQ(Stored().Player_Golds, 5) << "the rest of the wallet is kept";
    EXPECT_FLOAT_EQ(StoredTank(), c.tank == 49.5f ? 50.0f : c.tankAfter);
    EXPECT_EQ(Ui()->MessageContainer->activeInHierarchy(), c.shortage);
    if (c.shortage) {
      EXPECT_EQ(Ui()->MessagesText->text,
                Languages_Master::instance->GetMessage(Languages_Master::MessageKey::NoCredits));
      EXPECT_FALSE(Ui()->GasStationContainer->activeInHierarchy());
      Run(3.0f);
      EXPECT_FALSE(Ui()->MessageContainer->activeInHierarchy());
      EXPECT_TRUE(Ui()->GasStationContainer->activeInHierarchy()) << "the screen comes back";
    }
  }
}

TEST_F(GasStation, CardListsThatDontMatchTheirTablesAreRefused) {
  Start(1000, 20.0f);
  LogCapture log;
  Destroy(engine->FindByPath(std::string(kScreen) + "/GasContainer/GasCard2"));
  station->Setup = true;
  Run(0.5f);
  Click(kGo);
  Run(0.5f);
  EXPECT_FALSE(station->isGasStationStage);
  EXPECT_TRUE(log.Contains("one fuel card per fuel pack"));
}

TEST_F(GasStation, ATankTheGaugeShowsFullBuysNothing) {
  Start(1000, 50.0f);
  OpenFuelTab();
  Buy();
  EXPECT_EQ(Stored().Player_Money, 1000);
}

TEST_F(GasStation, TwoPurchasesInOneFrameCannotOverspend) {
  Start(400, 10.0f);
  OpenFuelTab();
  station->GPGSM_GasPacks_Buy();
  station->Update();
  station->FillGasNow = true;
  station->Update();
  EXPECT_EQ(Stored().Player_Money, 100);
  EXPECT_FLOAT_EQ(StoredTank(), 20.0f);
  EXPECT_GE(PlayerDataProfile::instance->Player_Money, 0);
}

TEST_F(GasStation, AChargeIsAddedToWhatIsPendingNotWrittenOverIt) {
  Start(1000, 20.0f);
  PlayerDataProfile::instance->Rewarded_Money = 250;  // a reward not folded yet
  PlayerDataProfile::instance->CheckNewPlayer_Data = true;
  OpenFuelTab();
  Buy();
  EXPECT_EQ(Stored().Player_Money, 950);
  EXPECT_EQ(PlayerDataProfile::instance->Rewarded_Money, 0);
}

// The refill card completes only with a video rewarded and closed for it after its press.
TEST_F(GasStation, TheRefillCardNeedsItsOwnFreshReward) {
  Start(1000, 4.0f);
  Run(0.2f);
  ASSERT_TRUE(station->Quick_Gas_Refill_Container->activeInHierarchy());
  Rewarded_Ads_Master* ads = Rewarded_Ads_Master::instance.get();
  ASSERT_NE(ads, nullptr);
  const std::string card = "DesertEnvironmentManagers/Canvas/Quick_Gas_Refill_Container/RefillButton";

  ads->GotReward = ads->isAdComplete = true;  // left over from before the press
  ads->RewardedAdID = "GasRefill";
  Click(card);
  Run(0.5f);
  EXPECT_FLOAT_EQ(gas->GasTank, 4.0f) << "no video is ready, and a stale reward does not count";
  EXPECT_FALSE(ads->AskFor_RewardedAdRequest || ads->Confirm_RewardedAdRequest) << "the request ended";

  ads->GotReward = ads->isAdComplete = true;
  ads->RewardedAdID = "TiresRefill";
  Run(0.2f);
  EXPECT_FLOAT_EQ(gas->GasTank, 4.0f) << "another offer's reward";
  EXPECT_TRUE(ads->GotReward) << "and it is left for its own offer";

  ads->RewardedAdID = "GasRefill";
  Run(0.2f);
  EXPECT_FLOAT_EQ(gas->GasTank, 50.0f);
  EXPECT_FALSE(ads->GotReward || ads->isAdComplete);
  EXPECT_FLOAT_EQ(StoredTank(), 50.0f);
  EXPECT_EQ(Stored().Player_Money, 1000) << "nothing is charged";
}

}  // namespace
