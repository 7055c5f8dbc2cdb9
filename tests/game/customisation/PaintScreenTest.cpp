#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/markers/Markers.h"
#include "game/customisation/CarPaintsData.h"
#include "game/customisation/CarSkinsData.h"
#include "game/customisation/PaintingSystem_BodyParts.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster_Profile.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/texts/Languages_Master.h"
#include "support/OwnedCarsHome.h"

using namespace velmora;

namespace {

constexpr const char* kMenu = "Canvas/CarPaints_Menu";
// A two-colour car: body and cabin carry different stored paints, and a skin.
constexpr const char* kTwoColours = R"({"car_CustomizationsDatabaseMaster":{"CarName":"Sandstorm","CarID":1,
  "paints_Database":{"PartTag":["Body","Cabin"],"EquipedPaintType":["Metallic","Glossy"],
  "EquipedPaintTypeIndx":[0,1],"EquipedPaintIndx":[3,7]},"skins_Database":{"EquipedSkin":2}}})";

class PaintScreen : public OwnedCarsHome {
 protected:
  void Enter(int money, const char* carFile = kTwoColours) {
    WriteText(CarFile(), carFile);
    Home({{"Velmora", "Sandstorm", 1}}, money);
    ASSERT_TRUE(RunUntil([&] { return Screen() && !Screen()->PaintsBoxes.empty() && Body() && Paints() &&
                                      !Paints()->PartTags.empty(); }, 10.0f));
    Run(2.0f);
    Click("Canvas/HomeMenu/GarageButton");
    Run(0.1f);
    Click("Canvas/GarageMenu/CustomizationsButton");
    Run(0.1f);
    Click("Canvas/CustomizationsMenu/PaintsButton");
    Run(0.1f);
    ASSERT_TRUE(Shown(kMenu));
  }
  std::string CarFile() const { return Account() + "PlayerCars/CarsCustomizations/Sandstorm_1_CarCustomization.json"; }
  PaintingSystem_BodyParts* Screen() { return PaintingSystem_BodyParts::instance.get(); }
  CarPaintsData* Paints() {
    GameObject* car = PlayerCarsMaster::instance ? PlayerCarsMaster::instance->Player.get() : nullptr;
    return car ? car->GetComponentInChildren<CarPaintsData>(true) : nullptr;
  }
  GameObject* Part(const std::string& name) {
    if (!Paints()) return nullptr;
    for (const Ref<Body_Ref>& part : Paints()->BodyPaintedParts)
      if (part && part->gameObject()->name == name) return part->gameObject();
    return nullptr;
  }
  GameObject* Body() { return Part("Body"); }
  const Material* Look(const std::string& name) { return Part(name)->GetComponent<MeshRenderer>()->sharedMaterial().get(); }
  static Color Plain(int number) { return CarPaintsData::ColourMaterial(false, number)->color(); }
  void Tab(const char* type) {
    Click(std::string(kMenu) + "/Types/" + type);
    Run(0.3f);
  }
  void PickCard(const char* palette, int k) {
    Click(std::string(kMenu) + "/" + palette + "/Viewport/Content/" + (std::string(palette) == "PaintsList" ? "PaintCard" : "PearlCard") + std::to_string(k));
  }
  Car_CustomizationsDatabaseMaster StoredCar() {
    Car_CustomizationsDatabaseMaster_Profile car;
    EXPECT_EQ(SaveFile::Read(CarFile(), car), LoadResult::Loaded);
    return car.car_CustomizationsDatabaseMaster;
  }
  std::string MessageOf(Languages_Master::MessageKey key) { return Languages_Master::instance->GetMessage(key); }
};

}  // namespace

// Opening shows the car as it is, so Back leaves at once without asking and each part keeps its
// own stored paint. After a pick, Back asks, and leaving unsaved fades each part back to its own
// paint: a two-colour car keeps both colours, and single-layer paints return only once the fade
// has ended.
TEST_F(PaintScreen, LeavingKeepsEachPartsOwnPaint) {
  ASSERT_NO_FATAL_FAILURE(Enter(1000));
  EXPECT_EQ(Look("Body")->shader, "CarPaintLayers");
  Click(std::string(kMenu) + "/BackButton");
  Run(0.3f);
  EXPECT_FALSE(Ui()->MessageContainer->activeSelf()) << "nothing was changed";
  EXPECT_TRUE(Shown("Canvas/CustomizationsMenu"));
  EXPECT_EQ(Look("Body")->color(), Plain(3));
  EXPECT_EQ(Look("Cabin")->color(), Plain(7));

  Click("Canvas/CustomizationsMenu/PaintsButton");
  Run(0.1f);
  PickCard("PaintsList", 10);
  Run(0.5f);
  ASSERT_TRUE(Screen()->Fade().running());
  Click(std::string(kMenu) + "/BackButton");
  Run(0.05f);
  EXPECT_EQ(Ui()->MessagesText->text, MessageOf(Languages_Master::MessageKey::PaintsQuitWithoutSave));
  ASSERT_TRUE(Ui()->YesButton->Click());
  Run(0.5f);
  EXPECT_EQ(Look("Body")->shader, "CarPaintLayers") << "the fade back is still under way";
  ASSERT_TRUE(RunUntil([&] { return Look("Body")->shader == "CarPaint"; }, 3.0f));
  Run(0.2f);
  EXPECT_EQ(Look("Body")->color(), Plain(3));
  EXPECT_EQ(Look("Cabin")->color(), Plain(7));
  EXPECT_TRUE(Shown("Canvas/CustomizationsMenu"));
  EXPECT_EQ(StoredCar().paints_Database.EquipedPaintIndx, (std::vector<int>{3, 7}));
}

// A purchase charges the type's price through the wallet, stores every part in the new paint and
// the skin off in the same write; buying the colour the car already has charges again.
TEST_F(PaintScreen, APurchaseIsChargedStoredAndTakesTheSkinOff) {
  ASSERT_NO_FATAL_FAILURE(Enter(10000));
  const int price = Screen()->PaintsCosts[1];
  Tab("Glossy");
  PickCard("PaintsList", 4);
  Run(0.3f);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    Click(std::string(kMenu) + "/PaintsBuy_Button");
    Run(0.05f);
    EXPECT_EQ(Ui()->MessagesText->text, MessageOf(Languages_Master::MessageKey::PaintsBuy));
    ASSERT_TRUE(Ui()->YesButton->Click());
    EXPECT_EQ(StoredMoney(), 10000 - round * price);
    const Car_CustomizationsDatabaseMaster car = StoredCar();
    EXPECT_EQ(car.paints_Database.EquipedPaintType, (std::vector<std::string>{"Glossy", "Glossy"}));
    EXPECT_EQ(car.paints_Database.EquipedPaintTypeIndx, (std::vector<int>{1, 1}));
    EXPECT_EQ(car.paints_Database.EquipedPaintIndx, (std::vector<int>{5, 5}));
    EXPECT_EQ(car.skins_Database.EquipedSkin, -1);
    Run(3.0f);
    PickCard("PaintsList", 4);
    Run(0.3f);
  }
  Click(std::string(kMenu) + "/BackButton");
  Run(0.05f);
  ASSERT_TRUE(Ui()->YesButton->Click());
  ASSERT_TRUE(RunUntil([&] { return Look("Cabin")->shader == "CarPaint"; }, 3.0f));
  Run(0.2f);
  EXPECT_EQ(Look("Cabin")->color(), Plain(5)) << "the bought paint is what the car goes back to";
}

// The fade counts frames, not seconds: it ends on the same frame at 30 and at 60 frames a second,
// with layer 1 then holding the new paint.
TEST_F(PaintScreen, TheFadeEndsOnTheSameFrameAtAnyFrameRate) {
  ASSERT_NO_FATAL_FAILURE(Enter(1000));
  int frames[2] = {0, 0};
  const int cards[2] = {6, 12};
  for (int i = 0; i < 2; ++i) {
    const float dt = i == 0 ? 1.0f / 30.0f : 1.0f / 60.0f;
    PickCard("PaintsList", cards[i]);
    ASSERT_TRUE(RunUntil([&] { return Screen()->Fade().running(); }, 0.5f));
    const Material* body = Look("Body");
    while (Screen()->Fade().running() && frames[i] < 400) {
      engine->Step(dt);
      ++frames[i];
    }
    EXPECT_EQ(body->GetFloat("_FadeValue"), 0.0f);
    EXPECT_EQ(body->GetColor("_BaseColor1"), Plain(cards[i] + 1));
  }
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_NEAR(frames[0], 85, 1);
}

// The pearl type brings its own palette on its first card; back on a plain type the plain
// palette starts on its first card. The arrows stop at the ends.
TEST_F(PaintScreen, TypesSwitchPalettesAndTheArrowsStopAtTheEnds) {
  ASSERT_NO_FATAL_FAILURE(Enter(1000));
  PickCard("PaintsList", 5);
  Run(0.3f);
  Tab("Pearl");
  EXPECT_TRUE(Shown(std::string(kMenu) + "/PearlPaintsList"));
  EXPECT_FALSE(Shown(std::string(kMenu) + "/PaintsList"));
  EXPECT_EQ(Screen()->PaintIndx, 0);
  EXPECT_EQ(Screen()->Paint2.base, CarPaintsData::ColourMaterial(true, 1)->color());
  Click(std::string(kMenu) + "/Types/NextType");
  Run(0.1f);
  EXPECT_EQ(Screen()->PaintType, "Pearl") << "no wrap past the last tab";
  Tab("Matte");
  EXPECT_TRUE(Shown(std::string(kMenu) + "/PaintsList"));
  EXPECT_EQ(Screen()->PaintIndx, 0);
  EXPECT_EQ(Screen()->Paint2.base, Plain(1));
  EXPECT_EQ(Screen()->Paint2.smoothness, Material::Load("Customizations/Paints/Paints_Types/Matte")->GetFloat("_Smoothness"));
  Tab("Metallic");
  Click(std::string(kMenu) + "/Types/PreviousType");
  Run(0.1f);
  EXPECT_EQ(Screen()->PaintType, "Metallic");
  Screen()->PaintingSystem_SetPaintType(9);
  EXPECT_EQ(Screen()->PaintType, "Metallic") << "no such type";
}

// On a skinned car the screen shows the paint under the skin; leaving without a purchase puts the
// skin back on, a paint purchase takes it off at once and for good.
TEST_F(PaintScreen, APaintPurchaseTakesTheSkinOff) {
  ASSERT_NO_FATAL_FAILURE(Enter(10000, R"({"car_CustomizationsDatabaseMaster":{"CarName":"Sandstorm","CarID":1,
    "paints_Database":{"PartTag":["Body","Cabin"],"EquipedPaintType":["Metallic","Metallic"],
    "EquipedPaintTypeIndx":[0,0],"EquipedPaintIndx":[3,3]},"skins_Database":{"EquipedSkin":2,"PurchasedSkins":[0,0,1,0,0,0]}}})"));
  CarSkinsData* skins = Body()->GetComponentInParent<Car>()->gameObject()->GetComponentInChildren<CarSkinsData>(true);
  ASSERT_EQ(skins->EquipedSkinIndex, 2);
  Click(std::string(kMenu) + "/BackButton");
  Run(0.6f);
  EXPECT_GT(Look("Body")->GetFloat("_PatternKind"), 0.0f) << "the skin is back on";

  Click("Canvas/CustomizationsMenu/PaintsButton");
  Run(0.1f);
  PickCard("PaintsList", 8);
  Run(0.3f);
  Click(std::string(kMenu) + "/PaintsBuy_Button");
  Run(0.05f);
  ASSERT_TRUE(Ui()->YesButton->Click());
  EXPECT_EQ(skins->EquipedSkinIndex, -1);
  EXPECT_EQ(StoredCar().skins_Database, Skins_Database(-1, {0, 0, 1, 0, 0, 0})) << "still owned";
  Run(3.0f);
  Click(std::string(kMenu) + "/BackButton");
  ASSERT_TRUE(RunUntil([&] { return Look("Body")->shader == "CarPaint"; }, 3.0f));
  Run(0.6f);
  EXPECT_EQ(Look("Body")->GetFloat("_PatternKind"), 0.0f);
  EXPECT_EQ(Look("Body")->color(), Plain(9));
}
