#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/cars/body/ObjectColor.h"
#include "game/cars/markers/Markers.h"
#include "game/customisation/CarPaintsData.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster_Profile.h"
#include "support/OwnedCarsHome.h"

using namespace velmora;

namespace {

constexpr const char* kFactory = "Cars/PlayerCars/Velmora/Sandstorm Components/Paint 0";

struct PaintCase {
  const char* name;
  const char* stored;    // the file's paints part, or none
  const char* bodyLook;  // the material whose colour the body shows
  const char* bodyType;  // the one whose attributes it takes, or none when it is not painted again
  int bodyColourIndx;    // the body's colour card position after the spawn
  Paints_Database after;
  std::vector<int> restored;  // the colour numbers stored again from what the body shows
};

class StoredPaint : public OwnedCarsHome, public ::testing::WithParamInterface<PaintCase> {
 protected:
  std::string CarFile() const { return Account() + "PlayerCars/CarsCustomizations/Sandstorm_1_CarCustomization.json"; }
  Paints_Database StoredPaints() {
    Car_CustomizationsDatabaseMaster_Profile file;
    EXPECT_EQ(SaveFile::Read(CarFile(), file), LoadResult::Loaded);
    return file.car_CustomizationsDatabaseMaster.paints_Database;
  }
  GameObject* Part(const std::string& name) {
    for (Body_Ref* part : PlayerCarsMaster::instance->Player->GetComponentsInChildren<Body_Ref>(true))
      if (part->gameObject()->name == name) return part->gameObject();
    return nullptr;
  }
  const Material* Look(const std::string& name) {
    GameObject* part = Part(name);
    return part ? part->GetComponent<MeshRenderer>()->sharedMaterial().get() : nullptr;
  }
  CarPaintsData* Paints() { return PlayerCarsMaster::instance->Player->GetComponentInChildren<CarPaintsData>(true); }
};

}  // namespace

// What the car's file holds decides the paint on its body after each spawn: nothing stored stores
// the factory paint; a shop paint takes its type's attributes and the numbered colour (pearl ones
// from their own folder); an entry naming another part, or a colour that does not exist, leaves
// the part in its factory paint. Storing again without a change writes the same file.
TEST_P(StoredPaint, IsPutOnTheBodyAtItsSpawnAndStoredUnchanged) {
  const PaintCase& c = GetParam();
  if (c.stored)
    WriteText(CarFile(), R"({"car_CustomizationsDatabaseMaster":{"CarName":"Sandstorm","CarID":1,"paints_Database":)" +
                             std::string(c.stored) + "}}");
  Home({{"Velmora", "Sandstorm", 1}});
  ASSERT_NE(Paints(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Files::Exists(CarFile()) && !StoredPaints().PartTag.empty(); }, 12.0f));
  Run(2.5f);
  const Material* body = Look("Body");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->color(), Material::Load(c.bodyLook)->color());
  if (c.bodyType) {
    EXPECT_EQ(body->shader, "CarPaint");
    EXPECT_EQ(body->GetFloat("_Smoothness"), Material::Load(c.bodyType)->GetFloat("_Smoothness"));
  }
  EXPECT_EQ(Look("Cabin")->color(), Material::Load(kFactory)->color());
  EXPECT_EQ(Part("Body")->GetComponent<ObjectColor>()->EquipedPaintIndx, c.bodyColourIndx);
  EXPECT_EQ(StoredPaints(), c.after);

  Paints()->ApplyNewPaints = true;
  Run(0.2f);
  EXPECT_EQ(Paints()->StoredPaintsIndx, c.restored) << "no drift of the colour number";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredPaint,
    ::testing::Values(
        PaintCase{"NoneStored", nullptr, kFactory, kFactory, 0,
                  {{"Body", "Cabin"}, {"Manufacturer", "Manufacturer"}, {0, 0}, {1, 1}}, {1, 1}},
        PaintCase{"Pearl", R"({"PartTag":["Body","Cabin"],"EquipedPaintType":["Pearl","Manufacturer"],
                  "EquipedPaintTypeIndx":[4,0],"EquipedPaintIndx":[3,1]})",
                  "Customizations/Paints/Paints_Pearl/Pearl_3", "Customizations/Paints/Paints_Types/Pearl", 2,
                  {{"Body", "Cabin"}, {"Pearl", "Manufacturer"}, {4, 0}, {3, 1}}, {3, 1}},
        PaintCase{"Matte", R"({"PartTag":["Body","Cabin"],"EquipedPaintType":["Matte","Manufacturer"],
                  "EquipedPaintTypeIndx":[2,0],"EquipedPaintIndx":[3,1]})",
                  "Customizations/Paints/Paint_3", "Customizations/Paints/Paints_Types/Matte", 2,
                  {{"Body", "Cabin"}, {"Matte", "Manufacturer"}, {2, 0}, {3, 1}}, {3, 1}},
        PaintCase{"TagOfAnotherPart", R"({"PartTag":["Cabin","Body"],"EquipedPaintType":["Matte","Manufacturer"],
                  "EquipedPaintTypeIndx":[2,0],"EquipedPaintIndx":[3,1]})",
                  kFactory, nullptr, 0, {{"Cabin", "Body"}, {"Matte", "Manufacturer"}, {2, 0}, {3, 1}}, {1, 1}},
        PaintCase{"MissingColour", R"({"PartTag":["Body","Cabin"],"EquipedPaintType":["Matte","Manufacturer"],
                  "EquipedPaintTypeIndx":[2,0],"EquipedPaintIndx":[999,1]})",
                  kFactory, nullptr, 0, {{"Body", "Cabin"}, {"Matte", "Manufacturer"}, {2, 0}, {999, 1}}, {1, 1}}),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });
