#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/customisation/TyreSetPanel.h"
#include "game/customisation/CarTiresData.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"
#include "game/shell/texts/LanguageSettings_Master.h"
#include "game/shell/texts/Languages_Master.h"
#include "game/shell/texts/Message_Key.h"
#include "game/shell/texts/Text_Ref.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/hud/Gameplay_HUD_Master.h"
#include "game/world/start/DirectSceneStart.h"
#include "game/world/station/GameplayGasStation_Master.h"
#include "game/world/story/StoryDialogues_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "support/DialogueFit.h"
#include "support/GarageSceneFixture.h"
#include "support/LabelFit.h"

using namespace velmora;

namespace {

class MapScreensLayout : public GarageSceneFixture {
 protected:
  void SetUp() override {
    GarageSceneFixture::SetUp();
    ASSERT_TRUE(DirectSceneStart::Launch("MapTestGround"));
    Run(1.0f);
    ASSERT_NE(LanguageSettings_Master::instance.get(), nullptr);
    fit = std::make_unique<LabelFit>(*LanguageSettings_Master::instance);
  }
  // Fails for each language whose text of the key overflows the label's box.
  void ExpectFits(const Text* label, const std::string& key, const std::string& fill = {}) {
    for (const std::string& misfit : fit->MisfitsOf(label, key, fill)) ADD_FAILURE() << misfit;
  }
  std::unique_ptr<LabelFit> fit;
};

}  // namespace

// Every localised label of the map's screens (HUD, speed cameras, station, tyre menu, car switch,
// navigator, pause, settings, dialogue boxes) keeps its text inside its box in every language,
// hidden ones too.
TEST_F(MapScreensLayout, EveryLabelFitsItsBoxInEveryLanguage) {
  int labels = 0;
  for (Text_Ref* ref : engine->FindAll<Text_Ref>(true)) {
    const Text* text = ref->gameObject()->GetComponent<Text>();
    // Message objects hold their text for the message box; a label without a key shows a price.
    if (!text || ref->label.empty()) continue;
    ASSERT_TRUE(fit->HasKey(ref->label)) << ref->transform()->Path() << ": " << ref->label;
    ExpectFits(text, ref->label, ref->fill);
    ++labels;
  }
  EXPECT_GT(labels, 100);
}

// The keys the map puts into a label as it runs: the station's action button in both of its
// roles, every message of the message box, every lesson objective in the banner, every dialogue
// page in its box, and the mechanic's tyre hint and the lesson's resume line in the guide box.
TEST_F(MapScreensLayout, EveryTextTheMapWritesFitsItsLabel) {
  auto* station = GameplayGasStation_Master::instance.get();
  ASSERT_NE(station, nullptr);
  for (const Ref<Button>& button : {station->Switch_Renew_Button, station->TiresQuickMenu_Switch_Renew_Button}) {
    ASSERT_TRUE(button);
    for (const char* key : {"Switch", "Renew"}) ExpectFits(button->gameObject()->GetComponentInChildren<Text>(true), key);
  }
  // The dashboard's speed unit in both of its units.
  ASSERT_TRUE(Gameplay_HUD_Master::instance);
  for (const char* unit : {Gameplay_HUD_Master::kUnitKphKey, Gameplay_HUD_Master::kUnitMphKey})
    ExpectFits(Gameplay_HUD_Master::instance->Digital_SpeedUnitText.get(), unit);
  // The station's cards and panels: every tyre type, fuel pack and count in its label, with the
  // widest numbers they show (a full tank, a large stock).
  const auto Label = [&](const std::string& path) {
    GameObject* o = engine->FindByPath("DesertEnvironmentManagers/Canvas/" + path);
    return o ? o->GetComponent<Text>() : nullptr;
  };
  ASSERT_FALSE(SharedDatabaseProfiles_Master::tiresPacksProfilesData().empty());
  for (const std::string card : {"GasStationContainer/TiresTypesContainer/TiresOptionsContainer/TireCard0/",
                                  "TiresQuickMenu_Container/TiresQuickMenu_TiresTypesContainer/TireCard0/"}) {
    for (const auto& type : SharedDatabaseProfiles_Master::tiresPacksProfilesData())
      ExpectFits(Label(card + "Header"), "TireType" + type.TireTypeProfileData.TireType);
    ExpectFits(Label(card + "Stock"), TyreSetPanel::StockKey(1), "1");
    ExpectFits(Label(card + "Stock"), TyreSetPanel::StockKey(88), "88");
  }
  for (const Ref<Text>& set : {station->TiresTypeText, station->TiresQuickMenu_TiresTypeText})
    for (const auto& type : SharedDatabaseProfiles_Master::tiresPacksProfilesData())
      ExpectFits(set.get(), "TireSet" + type.TireTypeProfileData.TireType);
  ExpectFits(Label("GasStationContainer/TiresTypesPacksContainer/PackCard0/Header"),
             TyreSetPanel::StockKey(88), "88");
  ASSERT_FALSE(SharedDatabaseProfiles_Master::gasProfiles().empty());
  for (const GasProfile& pack : SharedDatabaseProfiles_Master::gasProfiles())
    ExpectFits(Label("GasStationContainer/GasContainer/GasCard0/Header"), "GasPack" + pack.GasPacks);
  ExpectFits(Label("GasStationContainer/GasContainer/GasCard0/Price"), "WatchAd");
  ExpectFits(station->GasUsageText.get(), "FuelLitres", "50");

  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  ASSERT_TRUE(ui && Languages_Master::instance);
  int messages = 0;
  for (const Ref<Message_Key>& key : Languages_Master::instance->MessagesKeys) {
    const Text_Ref* ref = key ? key->gameObject()->GetComponent<Text_Ref>() : nullptr;
    ASSERT_NE(ref, nullptr);
    ExpectFits(ui->MessagesText.get(), ref->label);
    ++messages;
  }
  EXPECT_GT(messages, 5);
  EXPECT_EQ(Languages_Master::instance->GetMessage(Languages_Master::MessageKey::NoCredits),
            "You do not have enough money")
      << "the map's message box says the table's text, not its key";

  ASSERT_TRUE(Tutorial_Master::instance);
  EXPECT_FALSE(Tutorial_Master::instance->Tutorials.empty());
  for (const auto& step : Tutorial_Master::instance->Tutorials)
    if (step.isObjectiveNeeded) ExpectFits(ui->ObjectivesMessageText.get(), step.ObjectiveMessage);

  ASSERT_TRUE(StoryDialogues_Master::instance);
  EXPECT_FALSE(StoryDialogues_Master::instance->DialogueProfiles.empty());
  for (const std::string& misfit : DialogueMisfits(*fit, *StoryDialogues_Master::instance, *ui)) ADD_FAILURE() << misfit;
  ExpectFits(ui->GameGuideDialogue.get(), CarTiresData::kRenewHint);
  ExpectFits(ui->GameGuideDialogue.get(), Tutorial_Master::kContinueTutorialKey);
}
