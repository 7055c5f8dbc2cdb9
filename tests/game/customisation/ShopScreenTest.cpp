#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/io/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/customisation/ShopScreen.h"
#include "game/shell/saves/Wallet.h"
#include "game/shell/ui/ButtonSwitcher.h"
#include "game/shell/ui/ListCard.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "support/PlayerDataFixture.h"

using namespace velmora;

namespace {

// A shop of three cards with fixed prices; what it "stores" is a small file beside the wallet.
class FakeShop : public ShopScreen {
 public:
  Ref<GameObject> menu, parent;
  // Both lists are indexed by card number, so they need one entry for each card Begin creates.
  // Card 0 is free and owned, which makes it the look to fall back on.
  std::vector<int> prices{0, 300, 500};
  std::vector<bool> owned{true, false, false};
  // A card moves from shown (previewed) to staged (ordered, -1 for none) to stored (bought).
  // Counting leaves lets a test tell an exit at once from a delayed one.
  int stored = 0, shown = 0, staged = -1, leaves = 0;
  std::string file;

  Ref<GameObject> Menu() const override { return menu; }
  Ref<GameObject> ParentMenu() const override { return parent; }
  // An owned card costs 0 whatever its list price: card 2 goes from 500 to 0 once bought.
  int PriceOfPreview() override { return owned[static_cast<size_t>(shown)] ? 0 : prices[static_cast<size_t>(shown)]; }
  std::string BuyMessage() const override { return "buy?"; }
  std::string PurchasedMessage() const override { return "bought"; }
  std::string QuitWithoutSaveMessage() const override { return "quit?"; }
  void Pick(int indx) override { shown = indx; }
  // Changes neither stored nor owned, so Unorder only has to reset staged to undo it.
  std::optional<std::vector<SaveJournal::Entry>> Order() override {
    staged = shown;
    return std::vector<SaveJournal::Entry>{{file, "{\"rim\":" + std::to_string(shown) + "}"}};
  }
  void Unorder() override { staged = -1; }
  // Needs an Order before it: staged is used as an index, and -1 would lie far outside the list.
  void Equipped() override {
    stored = staged;
    owned[static_cast<size_t>(stored)] = true;
  }
  bool DeclineClearsPrice() const override { return true; }
  void Leave() override {
    ++leaves;
    shown = stored;
    SetActive(menu, false);
    SetActive(parent, true);
  }
};
VELMORA_COMPONENT(FakeShop);

class ShopScreenTest : public PlayerDataFixture {
 protected:
  void Begin(int money) {
    // Written before Bring so that the player data starts from this amount; the second value is
    // the money.
    Store(PlayerData_Database(0, money, 0, 0, 0, 0));
    Bring();
    GameObject* canvas = GameObject::Create("Canvas");
    ui = canvas->AddComponent<Shared_Ui_Master>();
    auto child = [&](GameObject* parentObj, const char* name, bool active = true) {
      GameObject* o = GameObject::Create(name);
      o->transform()->SetParent(parentObj->transform(), false);
      o->SetActive(active);
      return o;
    };
    ui->HomeHeaderMenu = child(canvas, "Header");
    ui->BlurBackground = child(canvas, "Blur", false);
    // The box and both button groups start hidden, so a test that finds one active knows the
    // screen opened it.
    GameObject* box = child(canvas, "Box", false);
    ui->MessageContainer = box;
    ui->MessagesText = child(box, "Text")->AddComponent<Text>();
    ui->Yes_No_Container = child(box, "YesNo", false);
    ui->YesButton = child(ui->Yes_No_Container.get(), "Yes")->AddComponent<Button>();
    ui->NoButton = child(ui->Yes_No_Container.get(), "No")->AddComponent<Button>();
    ui->Okay_Container = child(box, "Okay", false);
    ui->OkayButton = child(ui->Okay_Container.get(), "Ok")->AddComponent<Button>();

    shop = GameObject::Create("Shop")->AddComponent<FakeShop>();
    shop->parent = child(canvas, "Parts");
    shop->menu = child(canvas, "Rims", false);
    for (int i = 0; i < 3; ++i) {
      GameObject* card = child(shop->menu.get(), ("Card" + std::to_string(i)).c_str());
      card->AddComponent<ListCard>()->indx = i;
      card->AddComponent<ButtonSwitcher>();
      cards.push_back(card);
    }
    // Card 0 counts as already selected, in step with stored being 0.
    shop->OldButton = cards[0];
    shop->file = dataDir + "/Resources/acct/PlayerCars/Shop.json";
    // The purchase file needs its folder to exist; the failed-save test relies on one that
    // doesn't.
    std::filesystem::create_directories(dataDir + "/Resources/acct/PlayerCars");
    Run(0.3f);
    ASSERT_EQ(Wallet::Available(Wallet::Currency::Money), money);
    shop->OpenScreen();
  }
  void Pick(int i) {
    // SelectCard takes no argument, so the card has to be set as activeButton first.
    shop->activeButton = cards[static_cast<size_t>(i)];
    shop->SelectCard();
    Run(0.2f);
  }
  void Buy() {
    shop->BuyRequest();
    Run(0.05f);
  }
  // activeSelf ignores parents, so the box and the Yes/No group are both checked.
  bool Asking() const { return ui->MessageContainer->activeSelf() && ui->Yes_No_Container->activeSelf(); }
  bool OnScreen() const { return shop->menu->activeSelf() && ui->HomeHeaderMenu->activeSelf() && !ui->MessageContainer->activeSelf(); }
  std::string Message() const { return ui->MessagesText->text; }

  Shared_Ui_Master* ui = nullptr;
  FakeShop* shop = nullptr;
  std::vector<Ref<GameObject>> cards;
};

struct Purchase {
  const char* name;
  int money, card;
  bool asked;
  int moneyAfter;
};

class ShopPurchase : public ShopScreenTest, public ::testing::WithParamInterface<Purchase> {};

}  // namespace

// Money equal to the price is enough; a price of 0 still asks and says bought; a short wallet gets
// the Okay box, changes nothing and leaves the preview unsaved.
TEST_P(ShopPurchase, PriceCheckAndCharge) {
  const Purchase p = GetParam();
  ASSERT_NO_FATAL_FAILURE(Begin(p.money));
  // Card 0 is already showing, so its case buys without a pick.
  if (p.card != 0) Pick(p.card);
  Buy();
  EXPECT_FALSE(shop->menu->activeSelf());
  EXPECT_FALSE(ui->HomeHeaderMenu->activeSelf());
  EXPECT_TRUE(ui->BlurBackground->activeSelf());
  if (!p.asked) {
    EXPECT_TRUE(ui->Okay_Container->activeSelf());
    ASSERT_TRUE(ui->OkayButton->Click());
    EXPECT_TRUE(OnScreen());
    EXPECT_TRUE(shop->isMessageRequired);
    EXPECT_EQ(shop->shown, p.card) << "the preview stays";
    EXPECT_FALSE(Files::Exists(shop->file));
  } else {
    ASSERT_TRUE(Asking());
    EXPECT_EQ(Message(), "buy?");
    ASSERT_TRUE(ui->YesButton->Click());
    // No time passes between the click and these checks, so the file must be written within the
    // click. Only the return to the screen waits, and 2.6 s outlasts it.
    EXPECT_EQ(Message(), "bought");
    EXPECT_TRUE(ui->MessageContainer->activeSelf());
    EXPECT_FALSE(ui->Yes_No_Container->activeSelf());
    EXPECT_EQ(*Files::ReadText(shop->file), "{\"rim\":" + std::to_string(p.card) + "}");
    EXPECT_FALSE(shop->isMessageRequired);
    Run(2.6f);
    EXPECT_TRUE(OnScreen());
    EXPECT_EQ(shop->Price, 0) << "what is owned now costs nothing";
  }
  EXPECT_EQ(Stored().Player_Money, p.moneyAfter);
  EXPECT_EQ(profile->Player_Money, p.moneyAfter);
}

// Two cases sit either side of card 2's 500: with 500 the wallet ends at 0, with 499 it is refused
// and keeps 499. OwnedForNothing has an empty wallet, so only a price of 0 gets through.
INSTANTIATE_TEST_SUITE_P(Cases, ShopPurchase,
                         ::testing::Values(Purchase{"ExactlyThePrice", 500, 2, true, 0},
                                           Purchase{"OneShort", 499, 2, false, 499},
                                           Purchase{"OwnedForNothing", 0, 0, true, 0},
                                           Purchase{"WithChange", 1000, 1, true, 700}),
                         [](const ::testing::TestParamInfo<Purchase>& info) { return std::string(info.param.name); });

// Quitting asks only while the car shows something unsaved: after Decline and Stay it still asks,
// Leave unsaved comes back through quit 0.25 s later and puts the stored look back, and after a
// purchase it leaves at once.
TEST_F(ShopScreenTest, QuitAsksOnlyWhenUnsaved) {
  ASSERT_NO_FATAL_FAILURE(Begin(1000));
  shop->QuitScreen();
  EXPECT_FALSE(ui->MessageContainer->activeSelf());
  EXPECT_EQ(shop->leaves, 1);

  shop->OpenScreen();
  EXPECT_TRUE(shop->menu->activeSelf());
  EXPECT_FALSE(shop->parent->activeSelf());
  EXPECT_EQ(ui->ActiveMenu, shop->menu);
  Pick(2);
  Buy();
  ASSERT_TRUE(ui->NoButton->Click());
  EXPECT_TRUE(OnScreen());
  // The price is cleared while card 2 is still previewed, so the question that follows can't
  // depend on Price.
  EXPECT_EQ(shop->Price, 0);
  shop->QuitScreen();
  ASSERT_TRUE(Asking());
  EXPECT_EQ(Message(), "quit?");
  ASSERT_TRUE(ui->NoButton->Click());
  EXPECT_TRUE(OnScreen());
  EXPECT_EQ(shop->shown, 2);

  shop->QuitScreen();
  ASSERT_TRUE(ui->YesButton->Click());
  EXPECT_FALSE(shop->menu->activeSelf());
  EXPECT_TRUE(ui->HomeHeaderMenu->activeSelf());
  EXPECT_EQ(Message(), "");
  // Still 1 straight after the click; the second leave has to come from the delay that the next
  // Run covers.
  EXPECT_EQ(shop->leaves, 1);
  Run(0.3f);
  EXPECT_EQ(shop->leaves, 2);
  EXPECT_EQ(shop->shown, 0) << "the stored look is back";
  EXPECT_FALSE(ui->MessageContainer->activeSelf());

  shop->OpenScreen();
  Pick(1);
  Buy();
  ASSERT_TRUE(ui->YesButton->Click());
  Run(2.6f);
  shop->QuitScreen();
  EXPECT_FALSE(ui->MessageContainer->activeSelf());
  EXPECT_EQ(shop->leaves, 3);
  // The purchase moved stored from 0 to 1, so leaving keeps card 1 on.
  EXPECT_EQ(shop->shown, 1);
}

// The message buttons are shared: a handler another screen left on Yes never runs with this
// screen's question, and the card already selected is not picked again.
TEST_F(ShopScreenTest, LeftoverHandlersAndTheSelectedCardAreIgnored) {
  ASSERT_NO_FATAL_FAILURE(Begin(1000));
  int leftover = 0;
  // Added before Buy, so it is already on the button when the screen puts its own question there.
  ui->YesButton->onClick.AddListener([&] { ++leftover; });
  Pick(0);
  EXPECT_FALSE(shop->isMessageRequired);
  Pick(1);
  Pick(1);
  EXPECT_TRUE(shop->isMessageRequired);
  Buy();
  ASSERT_TRUE(ui->YesButton->Click());
  EXPECT_EQ(leftover, 0);
  // Card 1 is charged once: 1000 - 300 = 700.
  EXPECT_EQ(Stored().Player_Money, 700);
}

// A purchase whose files can't be written charges nothing, stores nothing and gives the screen back
// with the preview still unsaved.
TEST_F(ShopScreenTest, APurchaseThatCantBeSavedBuysNothing) {
  ASSERT_NO_FATAL_FAILURE(Begin(1000));
  // Set after Begin, which would overwrite it. The fixture makes no such folder here, so the write
  // fails.
  shop->file = dataDir + "/elsewhere/Shop.json";
  Pick(2);
  Buy();
  ASSERT_TRUE(ui->YesButton->Click());
  // Checked without a Run: a failed save returns to the screen at once, unlike a successful one.
  EXPECT_TRUE(OnScreen());
  EXPECT_EQ(Stored().Player_Money, 1000);
  // Equipped never ran, and no order is left staged.
  EXPECT_EQ(shop->stored, 0);
  EXPECT_EQ(shop->staged, -1);
  EXPECT_TRUE(shop->isMessageRequired);
}
