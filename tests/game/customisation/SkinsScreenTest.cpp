#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/SaveFile.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/cars/markers/Markers.h"
#include "game/customisation/CarPaintsData.h"
#include "game/customisation/CarSkinsData.h"
#include "game/customisation/SkinsSystem.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster_Profile.h"
#include "game/shell/texts/Languages_Master.h"
#include "support/OwnedCarsHome.h"

using namespace velmora;

namespace {

constexpr const char* kMenu = "Canvas/CarSkins_Menu";
constexpr const char* kSkins = "Cars/PlayerCars/Velmora/Sandstorm Components/Skins/Skin ";

// The Sandstorm in Metallic colour 3, with the given skins part (or none).
std::string CarFile(const char* skins) {
  return std::string(R"({"car_CustomizationsDatabaseMaster":{"CarName":"Sandstorm","CarID":1,
    "paints_Database":{"PartTag":["Body","Cabin"],"EquipedPaintType":["Metallic","Metallic"],
    "EquipedPaintTypeIndx":[0,0],"EquipedPaintIndx":[3,3]})") +
         (skins ? std::string(R"(,"skins_Database":)") + skins : std::string()) + "}}";
}

class SkinsFixture : public OwnedCarsHome {
 protected:
  void Spawn(const char* skins, int money = 1000) {
    WriteText(FilePath(), CarFile(skins));
    Home({{"Velmora", "Sandstorm", 1}}, money);
    ASSERT_TRUE(RunUntil([&] { return Skins() && Paints() && !Paints()->PartTags.empty(); }, 10.0f));
    Run(3.0f);
  }
  void OpenScreen() {
    ASSERT_TRUE(RunUntil([&] { return Screen() && !Screen()->SkinsCards.empty(); }, 4.0f));
    Click("Canvas/HomeMenu/GarageButton");
    Run(0.1f);
    Click("Canvas/GarageMenu/CustomizationsButton");
    Run(0.1f);
    Click("Canvas/CustomizationsMenu/SkinsButton");
    Run(0.4f);
    ASSERT_TRUE(Shown(kMenu));
  }
  std::string FilePath() const { return Account() + "PlayerCars/CarsCustomizations/Sandstorm_1_CarCustomization.json"; }
  SkinsSystem* Screen() { return SkinsSystem::instance.get(); }
  GameObject* Car() { return PlayerCarsMaster::instance ? PlayerCarsMaster::instance->Player.get() : nullptr; }
  CarSkinsData* Skins() { return Car() ? Car()->GetComponentInChildren<CarSkinsData>(true) : nullptr; }
  CarPaintsData* Paints() { return Car() ? Car()->GetComponentInChildren<CarPaintsData>(true) : nullptr; }
  const Material* Body() {
    for (const Ref<Body_Ref>& part : Paints()->BodyPaintedParts)
      if (part->gameObject()->name == "Body") return part->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial().get();
    return nullptr;
  }
  // The skin the body wears, -1 for its paint.
  int Worn() {
    const Material* body = Body();
    if (!body || body->GetFloat("_PatternKind") <= 0.0f) return -1;
    for (int k = 0; k < Skins()->SkinCount(); ++k)
      if (body->GetFloat("_PatternKind") == Material::Load(kSkins + std::to_string(k))->GetFloat("_PatternKind") &&
          body->color() == Material::Load(kSkins + std::to_string(k))->color())
        return k;
    return -2;
  }
  bool ShowsStoredPaint() { return Body() && Body()->color() == CarPaintsData::ColourMaterial(false, 3)->color() && Worn() == -1; }
  void ClickCard(int k) {
    Click(std::string(kMenu) + "/SkinsList/Viewport/Content/SkinCard" + std::to_string(k));
    Run(0.2f);
  }
  std::string BuyLabel() { return Find(std::string(kMenu) + "/SkinsBuy_Button/Label")->GetComponent<Text>()->text; }
  Skins_Database Stored() {
    Car_CustomizationsDatabaseMaster_Profile car;
    EXPECT_EQ(SaveFile::Read(FilePath(), car), LoadResult::Loaded);
    return car.car_CustomizationsDatabaseMaster.skins_Database;
  }
};

struct StoredCase {
  const char* name;
  const char* skins;
  int equipped;
  std::vector<int> owned;
};

class StoredSkins : public SkinsFixture, public ::testing::WithParamInterface<StoredCase> {};

}  // namespace

// The file's skins decide what the body wears after a spawn: an owned skin goes on; an empty
// owned list keeps the template's; a skin the car has not got, or does not own, is refused and the
// paint stays; flags past the car's skins are dropped.
TEST_P(StoredSkins, ArePutOnAtTheSpawnOrRefused) {
  const StoredCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(Spawn(c.skins));
  EXPECT_EQ(Skins()->EquipedSkinIndex, c.equipped);
  EXPECT_EQ(Skins()->PurchasedSkins, c.owned);
  EXPECT_EQ(Worn(), c.equipped);
  if (c.equipped < 0) EXPECT_TRUE(ShowsStoredPaint());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredSkins,
    ::testing::Values(StoredCase{"NoSkinsPart", nullptr, -1, {0, 0, 0, 0, 0, 0}},
                      StoredCase{"EmptyOwnedList", R"({"EquipedSkin":2,"PurchasedSkins":[]})", -1, {0, 0, 0, 0, 0, 0}},
                      StoredCase{"OwnedAndOn", R"({"EquipedSkin":2,"PurchasedSkins":[0,0,1,0,0,0]})", 2, {0, 0, 1, 0, 0, 0}},
                      StoredCase{"PastTheCarsSkins", R"({"EquipedSkin":9,"PurchasedSkins":[1,1,1,1,1,1]})", -1, {1, 1, 1, 1, 1, 1}},
                      StoredCase{"NotOwned", R"({"EquipedSkin":1,"PurchasedSkins":[1,0,0,0,0,0]})", -1, {1, 0, 0, 0, 0, 0}},
                      StoredCase{"MoreFlagsThanSkins", R"({"EquipedSkin":0,"PurchasedSkins":[1,0,0,0,0,0,1,1]})", 0, {1, 0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.name); });

// Money equal to the price buys the skin: the wallet is empty, the file keeps it equipped and
// owned, and its card reads equipped. An owned skin is applied again for nothing.
TEST_F(SkinsFixture, BuyingAndApplyingASkin) {
  ASSERT_NO_FATAL_FAILURE(Spawn(R"({"EquipedSkin":-1,"PurchasedSkins":[0,1,0,0,0,0]})", 9900));
  ASSERT_EQ(Skins()->SkinsPrices[2], 9900);
  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  EXPECT_EQ(Worn(), 0) << "a car without a skin shows the first one";
  ClickCard(2);
  EXPECT_EQ(Worn(), 2);
  EXPECT_EQ(BuyLabel(), "Buy");
  Click(std::string(kMenu) + "/SkinsBuy_Button");
  Run(0.05f);
  ASSERT_TRUE(Ui()->YesButton->Click());
  EXPECT_EQ(StoredMoney(), 0);
  EXPECT_EQ(Stored(), Skins_Database(2, {0, 1, 1, 0, 0, 0}));
  EXPECT_EQ(Skins()->EquipedSkinIndex, 2);
  Run(3.0f);
  EXPECT_EQ(BuyLabel(), "Equipped");
  EXPECT_EQ(Find(std::string(kMenu) + "/SkinsList/Viewport/Content/SkinCard2/State")->GetComponent<Text>()->text, "Equipped");

  ClickCard(1);
  EXPECT_EQ(BuyLabel(), "Apply");
  Click(std::string(kMenu) + "/SkinsBuy_Button");
  Run(0.05f);
  EXPECT_EQ(Screen()->Price, 0);
  ASSERT_TRUE(Ui()->YesButton->Click());
  EXPECT_EQ(Stored().EquipedSkin, 1);
  EXPECT_EQ(StoredMoney(), 0);
}

// Leaving unsaved after previews on a car without a skin puts its paint back; a skin whose material
// is missing is refused and the body keeps what it shows.
TEST_F(SkinsFixture, LeavingUnsavedPutsThePaintBack) {
  ASSERT_NO_FATAL_FAILURE(Spawn(nullptr));
  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  ClickCard(4);
  ASSERT_EQ(Worn(), 4);
  Skins()->SkinsMaterialsPath = "Nowhere/";
  ClickCard(5);
  EXPECT_EQ(Worn(), 4) << "no material: refused";
  Click(std::string(kMenu) + "/BackButton");
  Run(0.05f);
  EXPECT_EQ(Ui()->MessagesText->text, Languages_Master::instance->GetMessage(Languages_Master::MessageKey::SkinsQuitWithoutSave));
  ASSERT_TRUE(Ui()->YesButton->Click());
  Run(1.0f);
  EXPECT_TRUE(ShowsStoredPaint());
  EXPECT_TRUE(Shown("Canvas/CustomizationsMenu"));
}
