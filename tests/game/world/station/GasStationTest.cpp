/*
 * Drives the gas station, its tyre shop, the quick tyre menu and the station lesson through the
 * real map scene, and checks the screen, the live components and the saved files against each
 * other. A plain table test covers the price arithmetic; the others build on fixtures that extend
 * one another: the first seeds an account and parks the car, the next adds the tyre tab, the last
 * the menu opened while driving. Save files must be written before the scene launches, because the
 * game loads them on the way in. After that, tests click widgets by path and run frames so that
 * the game's update loop can react before anything is checked. Component pointers kept in the
 * fixture belong to the running engine and are fetched again after a restart.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/customisation/TyreSetPanel.h"
#include "game/cars/body/TireComponent.h"
#include "game/cars/mechanics/Car_Gas.h"
#include "game/cars/mechanics/GasDatabase.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/customisation/CarTiresData.h"
#include "game/online/ads/Rewarded_Ads_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "game/shell/texts/LanguageSettings_Master.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/cards/Card_Animator_Ref.h"
#include "game/world/markers/Markers.h"
#include "game/world/carswitch/Gameplay_PlayerCars_Master.h"
#include "game/world/points/PlayerPointsCollector_Master.h"
#include "game/world/points/PlayerPoints_Convertor_Master.h"
#include "game/world/start/DirectSceneStart.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/station/FuelSale.h"
#include "game/world/station/GameplayGasStation_Master.h"
#include "game/world/minimap/Billboard_MinimapIcon_RectTransform.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "support/GarageSceneFixture.h"

using namespace velmora;

namespace {

TEST(FuelSale, ChargesOnlyForTheLitresThatFit) {
  // The two flags mark a pack as sold for gold or for a video; with neither set it is sold for
  // cash. The last two numbers are the gold price and the litres, and the number before them is
  // the cash price.
  const GasProfile tenLitres("10L", false, false, 300, 0, 10), full("Full", false, false, 1500, 0, 50),
      video("Full", false, true, 0, 0, 50), gold("Full", true, false, 0, 20, 50), both("x", true, true, 9, 9, 9);
  // Cash is charged in proportion to the litres that fit into a 50 litre tank. At 45 litres only 5
  // of the 10 fit, so 300 * 5 / 10 = 150; at 49.5 the full pack sells half a litre for 1500 * 0.5
  // / 50 = 15. Gold is not scaled: 38 litres still cost the whole 20. Video packs, full tanks and
  // packs with both flags give zero litres and a zero price, and the kind tells them apart.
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
    // The tank and its capacity are passed in, so the sale is worked out without a scene or a
    // wallet.
    FuelSale sale = FuelSale::For(c.pack, c.tank, 50.0f);
    EXPECT_EQ(sale.kind, c.kind) << c.name;
    EXPECT_FLOAT_EQ(sale.litres, c.litres) << c.name;
    EXPECT_EQ(sale.price, c.price) << c.name;
  }
}

// Widgets are found by their full path in the scene, so renaming or moving an object in the
// hierarchy breaks the clicks and lookups below.
constexpr const char* kScreen = "DesertEnvironmentManagers/Canvas/GasStationContainer";
constexpr const char* kGo = "DesertEnvironmentManagers/Canvas/GasStationInfoContainer/GoButton";

// The map's fixture scene with a guest whose wallet and tank are on disk; the car stopped at
// the station.
class GasStation : public GarageSceneFixture {
 protected:
  // Leaves the car parked at the station with exactly this money and fuel. The order matters: the
  // account and both files first, then the launch that reads them, then the changes that stop fuel
  // use and point earnings, and the move into the station last. It returns void because gtest's
  // ASSERT macros can only be used in void functions; a failed one leaves this method, not the
  // test that called it.
  void Start(int money, float tank) {
    SeedGuest("G1");
    Files::CreateDirectories(Folder());
    // The first value is the gold, 5 here, which the purchase test later expects to find
    // untouched; the second is the money.
    const PlayerData_Database seeded(5, money, 0, 0, 0, 0);
    ASSERT_TRUE(SaveFile::Write(Folder() + "PlayerData.json", seeded));
    ASSERT_TRUE(SaveFile::Write(Folder() + "GasData.json", GasDatabase(tank)));
    ASSERT_TRUE(DirectSceneStart::Launch("MapTestGround"));
    // Gives the scene time to load, place the car and settle before its components are looked up.
    Run(8.0f);
    station = GameplayGasStation_Master::instance.get();
    ASSERT_NE(station, nullptr);
    ASSERT_TRUE(station->Player);
    gas = station->Player->GetComponentInChildren<Car_Gas>(true);
    ASSERT_NE(gas, nullptr);
    // Proves that the tank was read from the seeded file; without it a default fill could make
    // later sums wrong for no visible reason.
    ASSERT_FLOAT_EQ(gas->GasTank, tank);
    gas->GasType_isSuper = true;  // no fuel burnt on the way in, so the litres add up exactly
    // The drops onto the map and the station's spot earn points, paid into the wallet checked here:
    // no points from here on, and the wallet as seeded.
    station->Player->GetComponentInChildren<Car_Skills>(true)->Enable_CarsSkills = false;
    PlayerPointsCollector_Master::instance->TotalSkillPoints = 0;
    PlayerPoints_Convertor_Master::instance->Convert_XP_Points = false;
    // Both copies of the wallet are put back, the one in memory and the one on disk. Resetting
    // just the file would let the next save write the earned money over it.
    PlayerDataProfile::instance->SetWallet(seeded);
    ASSERT_TRUE(SaveFile::Write(Folder() + "PlayerData.json", seeded));
    // Moves the car onto the station's spot; the following second lets physics and the station
    // notice it, which sets the hold flag that the tests start from.
    station->Player->transform()->SetPosition(glm::vec3(0.0f, 0.5f, 148.0f));
    Run(1.0f);
    ASSERT_TRUE(station->isGasStationOnHold);
  }
  std::string Folder() const { return Root() + "G1/PlayerData/"; }
  Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }
  // The station opens on the tyre tab, so the fuel tab needs a second click. The half second after
  // the first click lets the screen finish opening before its tabs are used.
  void OpenFuelTab() {
    Click(kGo);
    Run(0.5f);
    Click(std::string(kScreen) + "/Tabs/GasTab");
    Run(0.2f);
  }
  // Cards are numbered from 0. Card 0 is already picked when the tab opens, so callers skip this
  // for the first pack.
  void PickCard(int i) {
    Click(std::string(kScreen) + "/GasContainer/GasCard" + std::to_string(i));
    Run(0.2f);
  }
  void Buy() {
    Click(std::string(kScreen) + "/Gas_BuyButtonsContainer/BuyButton");
    Run(0.1f);
  }
  // Reads the file again on each call, so it shows what a restart would load and not what the game
  // holds in memory. It uses EXPECT because a function that returns a value can't use ASSERT; on a
  // failed read the default record comes back and the test is marked as failed.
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
  // The station's trigger zone. Its colliders are checked to be off while the screen is open and
  // on again after Back, so a change that forgets one side leaves the station unusable or still
  // reacting behind the screen.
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
  // The gauge shows whole litres with the unit attached in the default language; the Urdu test
  // below expects another form.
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

// The cars tab shows the owned cars' cards, the very list the garage spot's screen shows.
TEST_F(GasStation, TheCarsTabListsTheOwnedCars) {
  // Written before the launch, since the car list is read while the scene starts. Two owned cars
  // give two cards, and the active one has ID 1.
  WriteText(Root() + "G1/PlayerCars/PlayerCarsData.json",
            R"({"playerCarsID_Database":{"Car_ID_Count":2},)"
            R"("playerActiveCar_Database":{"ActiveCarBrand":"Velmora","ActiveCarName":"Sandstorm","ActiveCarID":1},)"
            R"("playerCars_Profiles":[{"Player_CarBrand":"Velmora","Player_CarName":"Sandstorm","Player_CarID":1},)"
            R"({"Player_CarBrand":"Velmora","Player_CarName":"Simoom","Player_CarID":2}]})");
  Start(1000, 20.0f);
  Gameplay_PlayerCars_Master* cars = Gameplay_PlayerCars_Master::instance.get();
  ASSERT_NE(cars, nullptr);
  ASSERT_EQ(cars->boxes.size(), 2u);
  Click(kGo);
  Run(0.5f);
  Click(std::string(kScreen) + "/Tabs/CarsTab");
  Run(0.2f);
  EXPECT_TRUE(station->PlayerCarsContainer->activeInHierarchy());
  // The cards are single objects that move between screens: here they must hang under the
  // station's container, and after the garage opens the same objects must hang under the garage's.
  // A second set of cards would pass the first check and fail the later one.
  for (const Ref<GameObject>& card : cars->boxes) {
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->activeInHierarchy());
    EXPECT_TRUE(card->transform()->IsChildOf(station->PlayerCarsContainer->transform()));
  }
  EXPECT_EQ(cars->Player.get(), station->Player.get()) << "a pick replaces the car at the station";

  Click(std::string(kScreen) + "/BackButton");
  Run(0.1f);
  // Opened by a direct call after leaving the station, which makes the garage take the cards back
  // from the station's tab.
  cars->OpenGarage();
  EXPECT_TRUE(cars->boxes[1]->activeInHierarchy()) << "the garage screen shows the same list";
  EXPECT_TRUE(cars->boxes[1]->transform()->IsChildOf(Ui()->Gameplay_Garage_Container->transform()));
}

// In Urdu the station's cards and gauge read in Urdu, the numbers put where the language has them.
TEST_F(GasStation, TheScreenReadsInThePlayersLanguage) {
  Start(1000, 20.0f);
  // The language is changed by setting fields on a running game, so the detect flag is needed to
  // make the texts refresh. The frames run inside OpenFuelTab give that refresh time to happen
  // before the labels are read.
  LanguageSettings_Master::instance->Active_LanguageIndx = 2;
  Languages_Master::instance->targetedLanguageIndx = 3;
  Languages_Master::instance->DetectLanguageNow = true;
  OpenFuelTab();
  const auto Shown = [&](const std::string& label) {
    return engine->FindByPath(std::string(kScreen) + label)->GetComponent<Text>()->text;
  };
  // The number stays in front of the unit, with a space between them, unlike the default "20L".
  EXPECT_EQ(station->GasUsageText->text, "20 \u0644\u06CC\u0679\u0631");
  EXPECT_EQ(Shown("/GasContainer/GasCard0/Header"), "10 \u0644\u06CC\u0679\u0631");
  EXPECT_EQ(Shown("/GasContainer/GasCard0/Price"), "300") << "a price stays a number";
  EXPECT_EQ(Shown("/GasContainer/GasCard2/Price"), "\u0627\u0634\u062A\u06C1\u0627\u0631 \u062F\u06CC\u06A9\u06BE\u06CC\u06BA");
  EXPECT_EQ(Shown("/TiresTypesContainer/TiresOptionsContainer/TireCard1/Header"), "\u06AF\u0631\u067E");
  EXPECT_EQ(Shown("/TiresTypesContainer/TiresOptionsContainer/TireCard1/Stock"), "0 \u067E\u06CC\u06A9");

  // Tabs and card rows read from the right: the first of each on the right.
  const auto X = [&](const std::string& o) {
    // Takes the centre in canvas coordinates, so widgets with different parents and anchors can be
    // compared. A larger x lies further to the right.
    return engine->FindByPath("DesertEnvironmentManagers/Canvas/" + o)->GetComponent<RectTransform>()->CanvasRect().center().x;
  };
  // Each pair names the first and the last item of a row. In a right-to-left layout the first one
  // must have the larger x, so a row that was translated but not mirrored fails here.
  for (const auto& [first, last] : std::vector<std::pair<std::string, std::string>>{
           {"Tabs/TiresTab", "Tabs/CarsTab"},
           {"GasContainer/GasCard0", "GasContainer/GasCard2"},
           {"TiresTypesContainer/TiresOptionsContainer/TireCard0", "TiresTypesContainer/TiresOptionsContainer/TireCard5"},
           {"TiresTypesPacksContainer/PackCard0", "TiresTypesPacksContainer/PackCard2"}})
    EXPECT_GT(X("GasStationContainer/" + first), X("GasStationContainer/" + last)) << first;
  EXPECT_GT(X("TiresQuickMenu_Container/TiresQuickMenu_TiresTypesContainer/TireCard0"),
            X("TiresQuickMenu_Container/TiresQuickMenu_TiresTypesContainer/TireCard5"));
}

// Each purchase leaves the wallet and the tank on disk as the game shows them.
TEST_F(GasStation, Purchases) {
  // Starting values, the card to buy and what must be left. With 45 litres in the tank, 5 of the
  // 10 fit, so 1000 - 150 = 850 remains; at 49.5 the full pack costs 15, so 2000 becomes 1985.
  // Having exactly 300 is enough and leaves 0, while 299 changes nothing and shows the shortage
  // message. The video card moves neither money nor fuel here.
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
    // Gives each case a new engine and account inside one test. The first TearDown undoes the
    // SetUp that gtest ran itself, and gtest's own TearDown at the end matches the last SetUp.
    TearDown();
    SetUp();
    Start(c.money, c.tank);
    OpenFuelTab();
    if (c.card != 0) PickCard(c.card);
    Buy();
    EXPECT_FLOAT_EQ(gas->GasTank, c.tankAfter);
    if (c.moneyAfter != c.money) EXPECT_EQ(PlayerDataProfile::instance->Player_Money, c.moneyAfter);
    // The file is read right after the purchase, a tenth of a second after the click, so the
    // charge must be saved at once and not at some later save point.
    EXPECT_EQ(Stored().Player_Money, c.moneyAfter);
    EXPECT_EQ(Stored().Player_Golds, 5) << "the rest of the wallet is kept";
    EXPECT_FLOAT_EQ(StoredTank(), c.tank == 49.5f ? 50.0f : c.tankAfter);
    EXPECT_EQ(Ui()->MessageContainer->activeInHierarchy(), c.shortage);
    // The shortage message takes the place of the station screen and goes away without a click;
    // within three seconds the station must be back, or the player would be stuck with neither.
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
  // Started after the launch, so that it holds just what is logged from the rebuilt setup on.
  LogCapture log;
  // With one card gone there are fewer cards than packs, and an index into one list would no
  // longer fit the other. Setting the setup flag makes the station check its lists again on a
  // following frame; after that the Go button must not open the screen.
  Destroy(engine->FindByPath(std::string(kScreen) + "/GasContainer/GasCard2"));
  station->Setup = true;
  Run(0.5f);
  Click(kGo);
  Run(0.5f);
  EXPECT_FALSE(station->isGasStationStage);
  EXPECT_TRUE(log.Contains("one fuel card per fuel pack"));
}

TEST_F(GasStation, ATankTheGaugeShowsFullBuysNothing) {
  // 50 litres is the tank's capacity, so no litre fits and the sale is of no kind; the button
  // press must then cost nothing.
  Start(1000, 50.0f);
  OpenFuelTab();
  Buy();
  EXPECT_EQ(Stored().Player_Money, 1000);
}

TEST_F(GasStation, TwoPurchasesInOneFrameCannotOverspend) {
  Start(400, 10.0f);
  OpenFuelTab();
  // The purchase and the second fill request are driven by hand, with no engine frame between
  // them. The first takes 300 of 400 and brings the tank from 10 to 20 litres. The second finds
  // 100, too little for another 300, so it must see the money already reduced; judged on the old
  // 400 it would push the wallet to -200.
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
  // Pending amounts are folded into the wallet when the check flag is set. The reward and the
  // charge must both count: 1000 + 250 - 300 = 950. If the charge replaced what was pending, the
  // 250 would be lost and 700 would be stored. The pending field must end at 0, or the reward
  // would be paid again.
  PlayerDataProfile::instance->Rewarded_Money = 250;  // a reward not folded yet
  PlayerDataProfile::instance->CheckNewPlayer_Data = true;
  OpenFuelTab();
  Buy();
  EXPECT_EQ(Stored().Player_Money, 950);
  EXPECT_EQ(PlayerDataProfile::instance->Rewarded_Money, 0);
}

// The refill card completes only with a video rewarded and closed for it after its press.
// The refill card slides in at 5 L and can be pressed only once it is fully in; a full tank
// slides it out and puts it away, also when the tank fills while it is still sliding in.
TEST_F(GasStation, TheRefillCardSlidesInAndOut) {
  Start(1000, 6.0f);
  Card_Animator_Ref* card = station->Quick_Gas_Refill_Container->GetComponent<Card_Animator_Ref>();
  ASSERT_NE(card, nullptr);
  ASSERT_FALSE(station->Quick_Gas_Refill_Container->activeInHierarchy());
  // Sets the car's tank and the station's whole-litre copy together, asks for the check and runs
  // exactly one frame. A single frame is what lets the tests look at the card while it is still
  // sliding.
  auto Tank = [&](float litres) {
    gas->GasTank = litres;
    station->GasTank = static_cast<int>(litres);
    station->CheckGasPercentageNow = true;
    engine->Step(1.0f / 60.0f);
  };
  Button* button = station->Quick_Gas_Refill_Button.get();
  // The start at 6 litres left the card hidden, so 5 is the edge at which it appears.
  Tank(5.0f);
  EXPECT_TRUE(station->Quick_Gas_Refill_Container->activeInHierarchy());
  EXPECT_FALSE(button->interactable) << "not while it slides in";
  // The motion time goes from 0 to 1 as the card slides in, and the button is released once it
  // reaches 1.
  EXPECT_LT(card->MotionTime, 1.0f);
  Run(1.0f);
  EXPECT_FLOAT_EQ(card->MotionTime, 1.0f);
  EXPECT_TRUE(button->interactable);
  Tank(50.0f);
  EXPECT_FALSE(button->interactable);
  EXPECT_TRUE(station->Quick_Gas_Refill_Container->activeInHierarchy()) << "it slides out";
  Run(1.0f);
  EXPECT_FALSE(station->Quick_Gas_Refill_Container->activeInHierarchy());

  // The refill comes one frame after the card was called, while it is still on its way in. A close
  // that waits for the slide-in to finish, or that is ignored during it, would leave the card on
  // screen over a full tank.
  Tank(4.0f);
  Tank(50.0f);
  Run(1.0f);
  EXPECT_FALSE(station->Quick_Gas_Refill_Container->activeInHierarchy()) << "filled while it slid in";
  EXPECT_FALSE(button->interactable);
}

TEST_F(GasStation, TheRefillCardNeedsItsOwnFreshReward) {
  Start(1000, 4.0f);
  Run(0.2f);
  ASSERT_TRUE(station->Quick_Gas_Refill_Container->activeInHierarchy());
  Rewarded_Ads_Master* ads = Rewarded_Ads_Master::instance.get();
  ASSERT_NE(ads, nullptr);
  const std::string card = "DesertEnvironmentManagers/Canvas/Quick_Gas_Refill_Container/RefillButton";

  // Both result flags and a matching ID are set before the press, as if an earlier video had just
  // paid out. The press must discard them, or one video would fill the tank twice.
  ads->GotReward = ads->isAdComplete = true;  // left over from before the press
  ads->RewardedAdID = "GasRefill";
  Click(card);
  Run(0.5f);
  EXPECT_FLOAT_EQ(gas->GasTank, 4.0f) << "no video is ready, and a stale reward does not count";
  EXPECT_FALSE(ads->AskFor_RewardedAdRequest || ads->Confirm_RewardedAdRequest) << "the request ended";

  // The flags are right but the ID belongs to the tyre offer. The station must neither fill the
  // tank nor clear the flags, because clearing them would take the reward from the offer that
  // earned it.
  ads->GotReward = ads->isAdComplete = true;
  ads->RewardedAdID = "TiresRefill";
  Run(0.2f);
  EXPECT_FLOAT_EQ(gas->GasTank, 4.0f) << "another offer's reward";
  EXPECT_TRUE(ads->GotReward) << "and it is left for its own offer";

  // Changing just the ID makes the same reward count: the tank goes to 50, the flags are used up
  // and the tank is saved, with the wallet left alone.
  ads->RewardedAdID = "GasRefill";
  Run(0.2f);
  EXPECT_FLOAT_EQ(gas->GasTank, 50.0f);
  EXPECT_FALSE(ads->GotReward || ads->isAdComplete);
  EXPECT_FLOAT_EQ(StoredTank(), 50.0f);
  EXPECT_EQ(Stored().Player_Money, 1000) << "nothing is charged";
}

}  // namespace

namespace {

constexpr const char* kTyres = "DesertEnvironmentManagers/Canvas/GasStationContainer/TiresTypesContainer/TiresOptionsContainer";
constexpr const char* kPacks = "DesertEnvironmentManagers/Canvas/GasStationContainer/TiresTypesPacksContainer";
constexpr const char* kBox = "DesertEnvironmentManagers/Canvas/MessageContainer";

// The tyre-types tab at the station, for a car whose tyres are read.
class TyreStation : public GasStation {
 protected:
  // Parks the car with 30 litres and opens the screen, which starts on the tyre tab. The data path
  // is filled in when the car's tyres are set up, so a non-empty path shows that stock and wear
  // can be used.
  void Open(int money) {
    Start(money, 30.0f);
    tyres = station->Player->GetComponentInChildren<CarTiresData>(true);
    ASSERT_NE(tyres, nullptr);
    ASSERT_FALSE(tyres->PlayerData_Path.empty()) << "the car's tyres are set up";
    Click(kGo);
    Run(0.5f);
    ASSERT_TRUE(station->isTires_TypesStage);
  }
  void Pick(int type) {
    Click(std::string(kTyres) + "/TireCard" + std::to_string(type));
    Run(0.2f);
  }
  // Picks a type and a pack and asks to buy it.
  void Order(int type, int pack) {
    Pick(type);
    Click(std::string(kScreen) + "/TiresPacksApply_Change_Buy_Container/BuyPacksButton");
    Run(0.1f);
    if (pack != 0) Click(std::string(kPacks) + "/PackCard" + std::to_string(pack));
    Run(0.2f);
    Click(std::string(kPacks) + "/OrderButton");
    Run(0.1f);
  }
  std::string Stock(int type) {
    return engine->FindByPath(std::string(kTyres) + "/TireCard" + std::to_string(type) + "/Stock")->GetComponent<Text>()->text;
  }
  Button* Action() { return station->Switch_Renew_Button.get(); }
  // The material on the car's tyres, the same on all four.
  std::string TyreLook() {
    // The first material name found becomes the reference and the tyres after it are compared with
    // it, so a type fitted to just one axle is reported. The name is returned so that callers can
    // check which type it is.
    std::string look;
    EXPECT_EQ(tyres->FrontTyres.size(), 2u);
    EXPECT_EQ(tyres->RearTyres.size(), 2u);
    for (const auto* axle : {&tyres->FrontTyres, &tyres->RearTyres})
      for (const auto& tyre : *axle) {
        const auto& m = tyre->GetComponent<TireComponent>()->Tire->GetComponent<MeshRenderer>()->sharedMaterials;
        const std::string name = m.empty() ? "" : m[0]->name;
        if (look.empty()) look = name;
        EXPECT_EQ(name, look);
      }
    return look;
  }
  // The guest's save lists no owned car, and the chain shows no step to a player without one.
  void OwnsTheCar() { PlayerCarsMaster::instance->NoPlayerCars = false; }
  std::string ActionLabel() { return Action()->gameObject()->GetComponentInChildren<Text>(true)->text; }
  CarTiresData* tyres = nullptr;
};

TEST(TyreStock, CountsAsTheCardsShowThem) {
  // The singular text is for exactly one pack; zero takes the plural like three does, which gives
  // "0 Packs", "1 Pack" and "2 Packs" on the cards.
  EXPECT_EQ(TyreSetPanel::StockKey(0), "TyrePacks");
  EXPECT_EQ(TyreSetPanel::StockKey(1), "TyrePackOne");
  EXPECT_EQ(TyreSetPanel::StockKey(3), "TyrePacks");
}

// Buying two sets of grip tyres: charged once with the sets, saved together, the cards show
// them, and the new type can be switched on, which uses one of them.
TEST_F(TyreStation, BuyingAPackThenSwitchingToIt) {
  Open(1200);
  // Type 1 is grip and pack 1 holds two sets, so the price is 2 * 500 = 1000 and 200 of the 1200
  // remain.
  Order(1, 1);
  EXPECT_EQ(Ui()->MessagesText->text, Languages_Master::instance->GetMessage("TiresBuyGripTires"));
  Click(std::string(kBox) + "/Yes_No_Container/YesButton");
  Run(0.1f);
  EXPECT_EQ(Ui()->MessagesText->text,
            Languages_Master::instance->GetMessage(Languages_Master::MessageKey::TiresPurchased));
  EXPECT_EQ(Stored().Player_Money, 200) << "grip 500 a set, two sets";
  PurchasedTires_Database bought;
  Purchased_TirePacksProfilesDatabase packs;
  ASSERT_EQ(SaveFile::Read(Folder() + "PurchasedTires.json", bought), LoadResult::Loaded);
  ASSERT_EQ(SaveFile::Read(Folder() + "TiresTypesPacks.json", packs), LoadResult::Loaded);
  // One entry for each of the six types. Type 0 is the one the car starts with; the purchase must
  // set entry 1 and leave the rest at 0.
  EXPECT_EQ(bought.PurchasedTyresTypes, (std::vector<int>{1, 1, 0, 0, 0, 0}));
  // The file has an entry for the bought type with one profile per spare set. The list holds two
  // after the purchase and one after the switch, so its length is the stock.
  ASSERT_EQ(packs.TiresPacksProfiles.size(), 1u);
  EXPECT_EQ(packs.TiresPacksProfiles[0].TireProfile.size(), 2u);
  ASSERT_TRUE(Ui()->Okay_Container->activeInHierarchy()) << "the box has its way back";
  Click(std::string(kBox) + "/Okay_Container/OkayButton");
  Run(0.1f);
  EXPECT_FALSE(Ui()->MessageContainer->activeInHierarchy());
  EXPECT_TRUE(Ui()->GasStationContainer->activeInHierarchy()) << "back at the station at once";
  EXPECT_EQ(Stock(1), "2 Packs");
  EXPECT_EQ(tyres->EquipedTiresTypeIndx, 0) << "buying does not fit them";

  Pick(1);
  // For a type that isn't fitted the shared button offers a switch; for the fitted one it offers a
  // renewal.
  EXPECT_EQ(ActionLabel(), "Switch");
  ASSERT_TRUE(Action()->interactable);
  Action()->Click();
  Run(0.2f);
  EXPECT_EQ(tyres->EquipedTiresTypeIndx, 1);
  EXPECT_EQ(tyres->activeTireType.TireTypeProfile.TireType, "Grip");
  EXPECT_FLOAT_EQ(tyres->activeTireType.TireTypeProfile.TireUsage, 100.0f);
  EXPECT_EQ(Stock(1), "1 Pack");
  EXPECT_EQ(TyreLook(), "Customizations/Tires/TireType-1");
  ASSERT_EQ(SaveFile::Read(Folder() + "TiresTypesPacks.json", packs), LoadResult::Loaded);
  EXPECT_EQ(packs.TiresPacksProfiles[0].TireProfile.size(), 1u);

  // Back to the street set the car had: no spare needed, its wear kept.
  Pick(0);
  EXPECT_TRUE(Action()->interactable);
  Action()->Click();
  Run(0.2f);
  EXPECT_EQ(tyres->EquipedTiresTypeIndx, 0);
  EXPECT_EQ(Stock(1), "1 Pack");

  // A pick only tries a type on; leaving puts the equipped one back.
  Pick(4);
  EXPECT_EQ(TyreLook(), "Customizations/Tires/TireType-4");
  Click(std::string(kScreen) + "/BackButton");
  Run(0.3f);
  EXPECT_FALSE(station->isGasStationStage);
  EXPECT_EQ(TyreLook(), "Customizations/Tires/TireType-0");
}

// A switch is the car's for good: after the game starts again on the same account the car drives
// on the switched-to set, the set it left keeps its wear and the spare it used stays used.
TEST_F(TyreStation, ASwitchSurvivesARestart) {
  Open(1200);
  // Two spares of type 2 are put straight into the stock, and the street set is worn to 60 so that
  // its wear can be told from a new set's 100 after the restart.
  tyres->stock.Add(2, 2);
  tyres->activeTireType.TireTypeProfile.TireUsage = 60.0f;
  Pick(2);
  Action()->Click();
  Run(0.2f);
  ASSERT_EQ(tyres->EquipedTiresTypeIndx, 2);

  // The old engine is destroyed before the new one is built. Assigning directly would construct
  // the new engine while the old one still lives, and the two would share the singletons for a
  // while. The same options keep the same save folder, so the second start reads what the first
  // one wrote.
  engine.reset();
  engine = std::make_unique<Engine>(options);
  ASSERT_TRUE(DirectSceneStart::Launch("MapTestGround"));
  Run(8.0f);
  // The pointers taken from the first engine are no longer valid, so the station and the tyres are
  // looked up again.
  station = GameplayGasStation_Master::instance.get();
  ASSERT_TRUE(station && station->Player);
  tyres = station->Player->GetComponentInChildren<CarTiresData>(true);
  ASSERT_NE(tyres, nullptr);
  EXPECT_EQ(tyres->EquipedTiresTypeIndx, 2);
  EXPECT_EQ(tyres->activeTireType.TireTypeProfile.TireType, "Drift");
  EXPECT_EQ(TyreLook(), "Customizations/Tires/TireType-2") << "and on the tyres";
  // Two spares minus the one used by the switch. A count of 2 would mean the switch was saved
  // without its cost.
  EXPECT_EQ(tyres->stock.Count(2), 1);
  // The car keeps one set for each type it has used. The street set must still be listed with its
  // 60, so that switching back doesn't turn a worn set into a new one.
  const auto& sets = tyres->activeTireTypesList.Active_TireTypeProfile_List;
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].TireTypeProfile.TireType, "Street");
  EXPECT_FLOAT_EQ(sets[0].TireTypeProfile.TireUsage, 60.0f);
}

// Every answer to the purchase box leads back to the station, and only Yes with the money
// charges anything.
TEST_F(TyreStation, EveryWayThroughThePurchaseEndsAtTheStation) {
  // The same order is answered in three ways. With 1500 and Yes the wallet ends at 0 and three
  // sets are added; No leaves both as they were; with 1499 the box offers just Okay, since there
  // is nothing to confirm.
  struct Case {
    const char* name;
    int money;
    const char* answer;
    int moneyAfter;
    int stock;
  } cases[] = {
      {"money exactly the price, yes", 1500, "Yes_No_Container/YesButton", 0, 3},
      {"no", 1500, "Yes_No_Container/NoButton", 1500, 0},
      {"money one short, okay", 1499, "Okay_Container/OkayButton", 1499, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    station = nullptr;
    Open(c.money);
    // The pack size is raised after the scene has loaded, so the order must work out its price
    // from the current table: 3 * 500 = 1500.
    station->TiresTypesSetPacks[2] = 3;  // a pack of three grip sets costs 1500
    Order(1, 2);
    ASSERT_TRUE(Ui()->MessageContainer->activeInHierarchy());
    EXPECT_FALSE(Ui()->GasStationContainer->activeInHierarchy());
    if (c.money < 1500)
      EXPECT_EQ(Ui()->MessagesText->text, Languages_Master::instance->GetMessage(Languages_Master::MessageKey::NoCredits));
    Click(std::string(kBox) + "/" + c.answer);
    // Long enough for the message that follows a purchase to close by itself, since the Yes case
    // doesn't press its Okay button.
    Run(2.6f);
    EXPECT_FALSE(Ui()->MessageContainer->activeInHierarchy());
    EXPECT_TRUE(Ui()->GasStationContainer->activeInHierarchy());
    EXPECT_EQ(Stored().Player_Money, c.moneyAfter);
    EXPECT_EQ(tyres->stock.Count(1), c.stock);
  }
}

// The worn set is renewed from a spare one, only when it is worn to 15 % and a spare is there.
TEST_F(TyreStation, RenewingTheWornSet) {
  // The limit includes 15: at 16 the button is greyed even with a spare, at 15 it is offered, and
  // without a spare it stays greyed however worn the set is.
  struct Case {
    const char* name;
    float usage;
    int spares;
    bool offered;
  } cases[] = {
      {"worn to 16 %", 16.0f, 1, false},
      {"worn to 15 % with a spare", 15.0f, 1, true},
      {"worn to 15 % without a spare", 15.0f, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Open(0);
    if (c.spares) tyres->stock.Add(0, c.spares);
    tyres->activeTireType.TireTypeProfile.TireUsage = c.usage;
    // The wear was written straight into the data. Picking another type and then the fitted one
    // again makes the panel show the set with its new wear.
    Pick(1);
    Pick(0);
    EXPECT_EQ(ActionLabel(), "Renew");
    EXPECT_EQ(Action()->interactable, c.offered);
    if (!c.offered) continue;
    Action()->Click();
    Run(0.3f);
    // A renewal swaps in the spare: the wear goes back to 100 and the stock drops from one to
    // zero, on the card as well.
    EXPECT_FLOAT_EQ(tyres->activeTireType.TireTypeProfile.TireUsage, 100.0f);
    EXPECT_EQ(tyres->stock.Count(0), 0);
    EXPECT_EQ(Stock(0), "0 Packs");
  }
}

TEST_F(TyreStation, ATypeNeverBoughtCantBeSwitchedOn) {
  Open(0);
  Pick(3);
  EXPECT_EQ(ActionLabel(), "Switch");
  EXPECT_FALSE(Action()->interactable);
  EXPECT_GT(Action()->gameObject()->GetComponentInChildren<Text>(true)->color.a, 0.5f) << "a greyed button still says what it is";
  EXPECT_EQ(Stock(3), "0 Packs");
  EXPECT_FALSE(station->TiresTypesUsageContainer->activeSelf()) << "the car never had a set of it";
  auto Frame = [&](int card) {
    return Find(std::string(kTyres) + "/TireCard" + std::to_string(card) + "/Selection")->GetComponent<Image>()->sprite;
  };
  // The frame shows which card is picked, not which type is fitted, so it moves to card 3 although
  // that type can't be switched on.
  EXPECT_EQ(Frame(3), "Card_Frame_Selected") << "the pick is marked";
  EXPECT_NE(Frame(0), "Card_Frame_Selected");
}

// Before the car has a set of its own (a new car's is made once its file is read) the panel names
// the equipped type's new set, not a blank type at 0 %.
TEST_F(TyreStation, TheEquippedSetIsNamedBeforeTheCarHasOne) {
  Open(0);
  // Empties the active set to stand for a car whose own set hasn't been made yet. The panel then
  // has to take the name and a full 100 % from the equipped type instead of from this blank
  // record.
  tyres->activeTireType = Active_TireTypeProfileDatabase();
  Pick(2);
  Pick(0);
  EXPECT_EQ(station->TiresTypeText->text, "Street Tire");
  EXPECT_EQ(station->TiresUsageText->text, "100 %");
}

constexpr const char* kQuick = "DesertEnvironmentManagers/Canvas/TiresQuickMenu_Container";
constexpr const char* kQuickButton = "DesertEnvironmentManagers/Canvas/HUDContainer/TiresQuickMenuButton";

// The HUD's quick tyre menu, opened while driving: the same cards and button as the station's.
class QuickTyreMenu : public TyreStation {
 protected:
  // Doesn't open the station's screen, unlike the tyre tab's helper. The tutorial flag must be set
  // before the click, because the menu refuses to open until the chain is done.
  void OpenMenu(int money) {
    Start(money, 30.0f);
    tyres = station->Player->GetComponentInChildren<CarTiresData>(true);
    ASSERT_NE(tyres, nullptr);
    Tutorial_Master::instance->isTutorialsCompleted_Indx = 1;
    Click(kQuickButton);
    Run(0.2f);
    ASSERT_TRUE(station->isTires_QuickMenuStage);
    ASSERT_TRUE(Shown(kQuick));
  }
  void PickQuick(int type) {
    Click(std::string(kQuick) + "/TiresQuickMenu_TiresTypesContainer/TireCard" + std::to_string(type));
    Run(0.2f);
  }
  std::string QuickStock(int type) {
    return Find(std::string(kQuick) + "/TiresQuickMenu_TiresTypesContainer/TireCard" + std::to_string(type) + "/Stock")
        ->GetComponent<Text>()
        ->text;
  }
  Button* QuickAction() { return station->TiresQuickMenu_Switch_Renew_Button.get(); }
  std::string QuickLabel() { return QuickAction()->gameObject()->GetComponentInChildren<Text>(true)->text; }
};

// Before the tutorial chain is done the menu stays shut; open, it covers the drive, and closed, the
// drive's screen is back.
TEST_F(QuickTyreMenu, OpensOnlyOnceTheChainIsDoneAndCoversTheDrive) {
  // The chain is put in the middle, at step 3 and not completed. Calling the handler directly goes
  // past the button, so the refusal has to come from the handler itself.
  Start(0, 30.0f);
  Tutorial_Master::instance->isTutorialsCompleted_Indx = 0;
  Tutorial_Master::instance->GameplayTutorialsIndx = 3;
  station->GPGSM_TiresQuickMenu_Open();
  Run(0.2f);
  EXPECT_FALSE(station->isTires_QuickMenuStage);
  EXPECT_FALSE(Shown(kQuick));

  tyres = station->Player->GetComponentInChildren<CarTiresData>(true);
  Tutorial_Master::instance->isTutorialsCompleted_Indx = 1;
  Click(kQuickButton);
  Run(0.2f);
  ASSERT_TRUE(station->isTires_QuickMenuStage);
  // The car is parked at the station, so its info panel with the Go button was showing too.
  // Opening the menu has to hide that as well as the driving screen, and closing it has to bring
  // both back.
  EXPECT_FALSE(Ui()->HUDContainer->activeInHierarchy());
  EXPECT_FALSE(Ui()->Controllers_Container->activeInHierarchy());
  EXPECT_FALSE(Ui()->PointsCollectorContainer->activeInHierarchy());
  EXPECT_FALSE(Ui()->GasStationInfoContainer->activeInHierarchy()) << "the car waits at the station";
  EXPECT_TRUE(Ui()->BlurBackground->activeInHierarchy());
  Click(std::string(kQuick) + "/CloseButton");
  Run(0.1f);
  EXPECT_TRUE(Ui()->HUDContainer->activeInHierarchy());
  EXPECT_TRUE(Ui()->GasStationInfoContainer->activeInHierarchy());
  EXPECT_FALSE(Ui()->BlurBackground->activeInHierarchy());
}

TEST_F(QuickTyreMenu, SwitchingToABoughtTypeAndClosing) {
  OpenMenu(0);
  // One spare of type 2 and none of type 3, so the two picks below show an allowed and a refused
  // switch side by side.
  tyres->stock.Add(2, 1);
  PickQuick(3);
  EXPECT_EQ(QuickLabel(), "Switch");
  EXPECT_FALSE(QuickAction()->interactable) << "never bought";
  EXPECT_FALSE(station->TiresQuickMenu_TiresTypesUsageContainer->activeSelf());
  PickQuick(2);
  EXPECT_EQ(QuickStock(2), "1 Pack");
  // A pick updates the picture in both places, the station's and the menu's, although just the
  // menu is open.
  for (const auto& background : {station->TiresBackground, station->TiresQuickMenu_TiresBackgrounds})
    EXPECT_EQ(background->GetComponent<Image>()->sprite, "Tires/Backgrounds/Drift") << "the picked type's picture";
  ASSERT_TRUE(QuickAction()->interactable);
  EXPECT_FLOAT_EQ(station->TiresQuickMenu_TiresDriftBar->fillAmount,
                  SharedDatabaseProfiles_Master::tiresPacksProfilesData()[2].TireTypeProfileData.TireDriftPercentage);
  QuickAction()->Click();
  Run(0.2f);
  EXPECT_EQ(tyres->EquipedTiresTypeIndx, 2);
  EXPECT_EQ(tyres->activeTireType.TireTypeProfile.TireType, "Drift");
  // The switch used the one spare, so the stock reads zero, and the button turns to "Renew"
  // because the type is now the fitted one.
  EXPECT_EQ(QuickStock(2), "0 Packs");
  EXPECT_EQ(QuickLabel(), "Renew");
  EXPECT_EQ(station->TiresQuickMenu_TiresUsageText->text, "100 %");
  EXPECT_EQ(Stock(2), "0 Packs") << "the station's cards follow";

  Click(std::string(kQuick) + "/CloseButton");
  Run(0.1f);
  EXPECT_FALSE(station->isTires_QuickMenuStage);
  EXPECT_FALSE(Shown(kQuick));
}

// Renewal from the quick menu: one frame after the press, with no video result, and the
// video's results are cleared; a set above 15 % is not renewed.
TEST_F(QuickTyreMenu, RenewingTheWornSetTheFrameAfterThePress) {
  OpenMenu(0);
  tyres->stock.Add(0, 2);
  auto* ads = Rewarded_Ads_Master::instance.get();
  ASSERT_NE(ads, nullptr);
  // The first pass must be refused and the second accepted, on the same two spares. If 16 % were
  // renewed by mistake, the stock would end at 0 and not at 1.
  for (float usage : {16.0f, 15.0f}) {
    SCOPED_TRACE(usage);
    tyres->activeTireType.TireTypeProfile.TireUsage = usage;
    PickQuick(1);
    PickQuick(0);
    EXPECT_EQ(QuickLabel(), "Renew");
    EXPECT_EQ(QuickAction()->interactable, usage <= 15.0f);
    // The bar turns red at the same limit at which renewal is offered, so the colour and the
    // button agree.
    EXPECT_EQ(station->TiresQuickMenu_TiresUsageBar->color, usage <= 15.0f ? GameThemes_Master::instance->RedColor
                                                                           : GameThemes_Master::instance->ThemeColor);
    // Flags of a finished video are set before the direct call, to check that the accepted renewal
    // clears them and leaves no result behind for another offer.
    ads->GotReward = ads->isAdComplete = true;
    station->GPGSM_RenewTires();
    // The call just raises a request; the following frame carries it out and lowers it. At 16 %
    // the request must not be raised even though the greyed button was bypassed.
    EXPECT_EQ(station->RenewTires_ByRewardedAdNow, usage <= 15.0f) << "not at once";
    engine->Step(1.0f / 60.0f);
    EXPECT_FALSE(station->RenewTires_ByRewardedAdNow);
    Run(0.3f);
  }
  EXPECT_FLOAT_EQ(tyres->activeTireType.TireTypeProfile.TireUsage, 100.0f);
  EXPECT_EQ(tyres->stock.Count(0), 1);
  EXPECT_EQ(QuickStock(0), "1 Pack");
  EXPECT_FALSE(ads->GotReward);
  EXPECT_FALSE(ads->isAdComplete);

  // The last spare is used through the real button this time. That also asks for the tyre video,
  // but the set is renewed within the wait although the test supplies no video result.
  tyres->activeTireType.TireTypeProfile.TireUsage = 15.0f;
  PickQuick(1);
  PickQuick(0);
  QuickAction()->Click();
  Run(0.3f);
  EXPECT_EQ(ads->_ShowRewardedAdID, "TiresRefill") << "the button asks for its video";
  EXPECT_FLOAT_EQ(tyres->activeTireType.TireTypeProfile.TireUsage, 100.0f);
}

// The HUD's gauge shows the set; opening the menu over a worn set ends the renew hint for good.
TEST_F(QuickTyreMenu, OpeningTheMenuOverAWornSetEndsTheRenewHint) {
  OpenMenu(0);
  EXPECT_EQ(Ui()->TiresUsageText->text, "100 %");
  EXPECT_FLOAT_EQ(Ui()->TiresUsageIcon->fillAmount, 1.0f);
  Click(std::string(kQuick) + "/CloseButton");
  // Stands for the warning shown on worn tyres. The menu has to be opened again with it set, since
  // the hint ends on opening; the index of 1 marks it as done and the pointer on the HUD button
  // goes away.
  tyres->isTiresWarningActive = true;
  Click("DesertEnvironmentManagers/Canvas/HUDContainer/TiresQuickMenuButton");
  Run(0.2f);
  EXPECT_EQ(Tutorial_Master::instance->TiresRenewTutorialsIndx, 1);
  EXPECT_FALSE(Ui()->TiresUsage_Container_Button->GetComponent<ButtonSwitcher>()->PointerObject->activeSelf());
}

}  // namespace

namespace {

constexpr const char* kTabs = "DesertEnvironmentManagers/Canvas/GasStationContainer/Tabs";
constexpr const char* kDialogues = "DesertEnvironmentManagers/Canvas/DialoguesContainer";

// The gas-station lesson as the chain starts it: its pages in the dialogue box and then the
// guide box, the station's minimap icon pulsing, each press of the station's own buttons moving
// it one step; nothing is bought, and it ends with the car free to drive on.
TEST_F(TyreStation, TheLessonWalksThroughTheStation) {
  Start(1000, 30.0f);
  tyres = station->Player->GetComponentInChildren<CarTiresData>(true);
  Tutorial_Master* lesson = Tutorial_Master::instance.get();
  StoryDialogues_Master* runner = StoryDialogues_Master::instance.get();
  ASSERT_TRUE(lesson && runner);
  auto At = [&] { return lesson->GameplayTutorialsIndx; };
  // Gives an empty text while the guide box is closed, so an old line left in a hidden box can't
  // pass for the current step.
  auto Guide = [&] { return Ui()->GameGuideContainer->activeInHierarchy() ? Ui()->GameGuideDialogue->text : ""; };
  OwnsTheCar();
  // Far from the station, where its icon sits on the minimap's edge.
  const glm::vec3 atStation = station->Player->transform()->position();
  auto Far = [&] {
    station->Player->transform()->SetPosition(atStation + glm::vec3(0.0f, 0.0f, 500.0f));
    Run(0.3f);
  };
  Far();
  // Step 1 is the station lesson; the check flag makes the chain look at its step and start it.
  lesson->GameplayTutorialsIndx = 1;
  lesson->checkTutorialsList = true;
  Run(0.3f);
  ASSERT_TRUE(lesson->isGasStationTutorial);
  ASSERT_TRUE(Ui()->StoryContainer->activeInHierarchy());
  EXPECT_EQ(Ui()->CharacterDialogue->text,
            "Your tank is nearly empty. Drive to the gas station on the minimap and stop in it.");
  EXPECT_EQ(Ui()->CharacterName->text, "Omar");
  EXPECT_TRUE(Ui()->DialogueSkipButton->gameObject()->activeInHierarchy());
  auto* icon = MinimapIndicators_Master::instance->FirstFixedPlaceIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->ActivateHighlighting) << "the station's icon points the way";
  Click(std::string(kDialogues) + "/StoryContainer/DialogueContinueButton");
  Run(0.1f);
  EXPECT_FALSE(Ui()->StoryContainer->activeInHierarchy());
  station->Player->transform()->SetPosition(atStation);
  // Waits for the station to notice the car instead of a fixed time, since Go works only once it
  // is held there.
  ASSERT_TRUE(RunUntil([&] { return station->isGasStationOnHold; }, 3.0f));

  Click(kGo);
  // From here each press of a station button moves the chain by one, from 2 up to 8. The number
  // and the guide text are checked together, so a step that advances without its page, or shows a
  // page too early, is caught where it happens.
  Run(0.5f);
  EXPECT_EQ(At(), 2);
  EXPECT_EQ(Guide(), "Here you get tyres and fuel. Open the tyre packs.");
  Click(std::string(kScreen) + "/TiresPacksApply_Change_Buy_Container/BuyPacksButton");
  Run(0.2f);
  EXPECT_EQ(At(), 3);
  EXPECT_EQ(Guide(), "Pick a pack and order it. This one is on us.");
  Click(std::string(kPacks) + "/OrderButton");
  Run(0.1f);
  ASSERT_TRUE(Ui()->MessageContainer->activeInHierarchy());
  EXPECT_FALSE(Ui()->NoButton->interactable) << "the lesson's purchase can't be declined";
  Click(std::string(kBox) + "/Yes_No_Container/YesButton");
  Run(0.2f);
  EXPECT_EQ(At(), 4);
  EXPECT_EQ(Guide(), "Now fit the new tyres to your car.");
  EXPECT_FALSE(Ui()->MessageContainer->activeInHierarchy());
  EXPECT_TRUE(Ui()->GasStationContainer->activeInHierarchy());
  // Yes was pressed but the lesson doesn't make a real purchase, so no grip set is added. The fit
  // button must still work with a stock of zero, or the lesson could not go on.
  EXPECT_EQ(tyres->stock.Count(1), 0) << "nothing bought";
  ASSERT_TRUE(Action()->interactable);
  Action()->Click();
  Run(0.1f);
  EXPECT_EQ(At(), 5);
  EXPECT_EQ(Guide(), "Open the fuel tab.");
  Click(std::string(kTabs) + "/GasTab");
  Run(0.2f);
  EXPECT_EQ(At(), 6);
  EXPECT_EQ(Guide(), "Fill up the tank. It is free today.");
  Click(std::string(kScreen) + "/Gas_BuyButtonsContainer/BuyButton");
  Run(0.2f);
  EXPECT_EQ(At(), 7);
  EXPECT_EQ(Guide(), "All set. Leave the station and hit the road.");
  EXPECT_EQ(Stored().Player_Money, 1000) << "nothing charged";
  // Taken before the last press, because leaving the station ends the lesson and pays its two
  // points; the difference shows that they are paid once.
  const int points = Stored().Player_Skills_Points;
  Click(std::string(kScreen) + "/BackButton");
  Run(0.3f);
  EXPECT_EQ(At(), 8);
  EXPECT_FALSE(lesson->isGasStationTutorial);
  EXPECT_FALSE(station->isGasStationStage) << "out of the station";
  EXPECT_TRUE(Ui()->HUDContainer->activeInHierarchy());
  EXPECT_EQ(Stored().Player_Skills_Points, points + 2) << "paid and kept at once";
  // The lesson's free fill brings the tank from 30 to the full 50 without touching the wallet.
  EXPECT_FLOAT_EQ(gas->GasTank, 50.0f);
  EXPECT_TRUE(Ui()->DialogueSkipButton->gameObject()->activeInHierarchy()) << "now the points lesson's skip";
  EXPECT_EQ(Ui()->ObjectivesMessageText->text, "Collect 10000 points: drift and jump and drive fast");
  // The icon keeps pulsing for this delay after the lesson. The car is then moved away again, so
  // that the icon is visible on the minimap when its highlight and scale are checked.
  Run(GameplayGasStation_Master::kHighlightEndDelay);
  Far();
  EXPECT_TRUE(icon->gameObject()->activeInHierarchy());
  EXPECT_FALSE(icon->ActivateHighlighting) << "the pulse ends after the lesson";
  EXPECT_FLOAT_EQ(icon->ObjectScale, 1.0f);
}

// The skip button at any step of the lesson, in or out of the station: the pages close, the
// tank is full, and a second later the lesson has ended with its points.
TEST_F(TyreStation, ASkipAtAnyStepEndsTheLessonWithAFullTank) {
  // Step 1 is skipped on the road and the others inside the station, which is why the screen is
  // opened, and left again at the end, just for steps above 1.
  for (int step : {1, 2, 4, 6}) {
    SCOPED_TRACE(step);
    TearDown();
    SetUp();
    Start(1000, 30.0f);
    Tutorial_Master* lesson = Tutorial_Master::instance.get();
    StoryDialogues_Master* runner = StoryDialogues_Master::instance.get();
    OwnsTheCar();
    if (step > 1) {
      Click(kGo);
      Run(0.5f);
    }
    // The lesson is put straight at the wanted step by setting its state, so the buttons before
    // that step aren't pressed; the check flag then brings up the page of that step.
    lesson->isGasStationTutorial = true;
    lesson->GameplayTutorialsIndx = step;
    lesson->checkTutorialsList = true;
    Run(0.3f);
    ASSERT_TRUE(runner->isRangeUp());
    const int points = Stored().Player_Skills_Points;
    Click(std::string(kDialogues) + "/DialogueSkipButton");
    // The skip has two stages: the pages close and the tank fills at once, while the step and the
    // points follow within the next second. Checking both in one go would miss a tank that fills
    // late.
    Run(0.1f);
    EXPECT_FLOAT_EQ(gas->GasTank, 50.0f);
    EXPECT_FALSE(runner->isRangeUp());
    EXPECT_FALSE(Ui()->StoryContainer->activeInHierarchy() || Ui()->GameGuideContainer->activeInHierarchy());
    EXPECT_FALSE(Ui()->DialogueSkipButton->gameObject()->activeInHierarchy());
    Run(1.0f);
    EXPECT_EQ(lesson->GameplayTutorialsIndx, 8);
    EXPECT_FALSE(lesson->isGasStationTutorial);
    EXPECT_EQ(Stored().Player_Skills_Points, points + 2);
    if (step > 1) {
      Click(std::string(kScreen) + "/BackButton");
      Run(0.2f);
    }
    EXPECT_FALSE(station->isGasStationStage);
    EXPECT_TRUE(Ui()->HUDContainer->activeInHierarchy()) << "the car drives on";
  }
}

// Outside the station lesson, a purchase can always be declined, whatever the chain's step.
TEST_F(TyreStation, DuringAnotherLessonNoStillDeclines) {
  Open(1000);
  // Step 8 is the one right after the station lesson. Refusal is locked just during the station's
  // own lesson, so No must be enabled here, close the box and leave the wallet at 1000.
  Tutorial_Master::instance->GameplayTutorialsIndx = 8;
  Order(1, 0);
  ASSERT_TRUE(Ui()->NoButton->interactable);
  Click(std::string(kBox) + "/Yes_No_Container/NoButton");
  Run(0.1f);
  EXPECT_FALSE(Ui()->MessageContainer->activeInHierarchy());
  EXPECT_TRUE(Ui()->GasStationContainer->activeInHierarchy());
  EXPECT_EQ(Stored().Player_Money, 1000);
}

}  // namespace
