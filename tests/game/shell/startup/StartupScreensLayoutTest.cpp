#include <gtest/gtest.h>

#include "engine/text/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/texts/LanguageSettings_Master.h"
#include "game/shell/texts/Text_Ref.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/PlayerCarsCatalogue.h"
#include "game/garage/CarDealer_Master.h"
#include "game/shell/startup/LoadingScreen_Master.h"
#include "game/world/tutorial/Tutorial_Master.h"
#include "support/DialogueFit.h"
#include "support/GarageSceneFixture.h"
#include "support/LabelFit.h"

using namespace velmora;

using StartupScreensLayout = GarageSceneFixture;

// Every localised label of the home scene and its persistent screens keeps its text inside
// its own box in every language, with that language's font; so does every dialogue page and the
// lesson's resume line.
TEST_F(StartupScreensLayout, EveryLabelFitsItsBoxInEveryLanguage) {
  StartGarage();
  Run(0.1f);  // the persistent screens come on the second frame
  auto* page = LanguageSettings_Master::instance.get();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->languagesKeysFontAsset.size(), 3u);
  for (const std::string& font : page->languagesKeysFontAsset) EXPECT_TRUE(FontLibrary::Exists(font)) << font;

  LabelFit fit(*page);
  int labels = 0;
  for (Text_Ref* ref : engine->FindAll<Text_Ref>(true)) {
    auto* text = ref->gameObject()->GetComponent<Text>();
    auto* rt = ref->gameObject()->GetComponent<RectTransform>();
    if (!text) continue;  // message objects hold their text for the message box
    ASSERT_NE(rt, nullptr) << ref->gameObject()->name << " has no box";
    ASSERT_TRUE(fit.HasKey(ref->label)) << ref->label;
    ++labels;
    for (const std::string& misfit : fit.Misfits(*text, *rt, ref->label))
      ADD_FAILURE() << ref->transform()->Path() << ": " << misfit;
  }
  EXPECT_GT(labels, 30);

  ASSERT_TRUE(StoryDialogues_Master::instance && Shared_Ui_Master::instance);
  EXPECT_FALSE(StoryDialogues_Master::instance->DialogueProfiles.empty());
  for (const std::string& misfit : DialogueMisfits(fit, *StoryDialogues_Master::instance, *Shared_Ui_Master::instance))
    ADD_FAILURE() << misfit;
  for (const std::string& misfit :
       fit.MisfitsOf(Shared_Ui_Master::instance->GameGuideDialogue.get(), Tutorial_Master::kContinueTutorialKey))
    ADD_FAILURE() << misfit;

  // Every tip the loading screen can draw, in its tip line.
  LoadingScreen_Master* loading = LoadingScreen_Master::instance.get();
  ASSERT_TRUE(loading && loading->LoadingDescriptionsText);
  EXPECT_GE(loading->LoadingDescriptions.size(), 5u);
  for (const std::string& tip : loading->LoadingDescriptions)
    for (const std::string& misfit : fit.MisfitsOf(loading->LoadingDescriptionsText.get(), tip)) ADD_FAILURE() << misfit;

  // The builds screen's runtime keys: every build's name and description, and a card's states.
  for (const char* build : {"Manufacturer", "Race", "Drift"}) {
    for (const char* label : {"Canvas/CarBuilds_Menu/BuildInfoContainer/BuildLabel", "Canvas/CarBuilds_Menu/Cards/Card0/Name"})
      for (const std::string& misfit : fit.MisfitsOf(Find(label)->GetComponent<Text>(), std::string("Build_") + build))
        ADD_FAILURE() << misfit;
    for (const std::string& misfit : fit.MisfitsOf(Find("Canvas/CarBuilds_Menu/BuildInfoContainer/BuildInfo")->GetComponent<Text>(),
                                                   std::string("BuildInfo_") + build))
      ADD_FAILURE() << misfit;
  }
  for (const char* state : {"Equiped", "Owned"})
    for (const std::string& misfit : fit.MisfitsOf(Find("Canvas/CarBuilds_Menu/Cards/Card0/State")->GetComponent<Text>(), state))
      ADD_FAILURE() << misfit;
  for (const char* label : {"BuyButton", "Apply", "Equiped"})
    for (const std::string& misfit : fit.MisfitsOf(Find("Canvas/CarBuilds_Menu/BuildsBuy_Button/Label")->GetComponent<Text>(), label))
      ADD_FAILURE() << misfit;

  // The dealer's cards: every car's name in a card's name line (a name is no table key).
  CarDealer_Master* dealer = CarDealer_Master::instance.get();
  ASSERT_NE(dealer, nullptr);
  GameObject* name = engine->FindByPath("Canvas/CarDealerMenu/Class_D_CarsContainer/Viewport/Content/Card0/Name");
  ASSERT_NE(name, nullptr);
  int cars = 0;
  for (const CarClassProfile* c : {&dealer->CarClassProfile_D, &dealer->CarClassProfile_C, &dealer->CarClassProfile_B,
                                   &dealer->CarClassProfile_A})
    for (const TemplateRef& car : c->Cars) {
      Car_Profile profile;
      ASSERT_TRUE(PlayerCarsCatalogue::ReadProfile(car.get(), profile)) << car.path;
      for (const std::string& misfit : fit.PlainMisfitsOf(name->GetComponent<Text>(), profile.CarName))
        ADD_FAILURE() << misfit;
      ++cars;
    }
  EXPECT_EQ(cars, 12) << "the dealer sells the whole roster";
}
