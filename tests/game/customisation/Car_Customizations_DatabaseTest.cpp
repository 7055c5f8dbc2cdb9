#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/customisation/CarTiresData.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "support/OwnCarFixture.h"

using namespace velmora;

namespace {

class CarRecord : public OwnCarFixture {
 protected:
  // A record of GT 3 on a grip set worn to 40, with a paint and a skin no component owns yet.
  static std::string GripRecord(const std::string& gripName = "Grip", int type = 1) {
    return R"({"car_CustomizationsDatabaseMaster":{"CarName":"GT","CarID":3,)"
           R"("paints_Database":{"PartTag":["Body"],"EquipedPaintType":["Metallic"],"EquipedPaintTypeIndx":[2],"EquipedPaintIndx":[7]},)"
           R"("skins_Database":{"EquipedSkin":4,"PurchasedSkins":[1,0,0,0,1]},)"
           R"("active_TireTypeProfileDatabase":{"TireTypeIndx":)" + std::to_string(type) +
           R"(,"TireTypeProfile":{"TireType":")" + gripName + R"(","TireUsage":40,"TireUsageWaitingTime":0.5,"TirePrice":500}},)"
           R"("active_TireTypeProfile_List_Database":{"Active_TireTypeProfile_List":[)"
           R"({"TireTypeIndx":0,"TireTypeProfile":{"TireType":"Street","TireUsage":70,"TireUsageWaitingTime":0.4,"TirePrice":250}},)"
           R"({"TireTypeIndx":)" + std::to_string(type) +
           R"(,"TireTypeProfile":{"TireType":")" + gripName + R"(","TireUsage":40,"TireUsageWaitingTime":0.5,"TirePrice":500}}]},)"
           R"("tires_Database":{"EquipedFrontTyresSize":3,"EquipedRearTyresSize":12,"EquipedTyresType":1,"EquipedTyresBrand":2}}})";
  }
};

// Only "<name>_<id>_CarCustomization.json" is the car's file: the name is compared whole and
// exactly; its tyre parts reach the tyres, and a later save keeps the parts nobody owns yet.
TEST_F(CarRecord, TheCarsOwnFileIsReadAndHandedOut) {
  Write("GT_30_CarCustomization.json", GripRecord("Drift", 2));
  Write("gt_3_CarCustomization.json", GripRecord("Drift", 2));
  Write("GT_3_CarCustomization.bak", GripRecord("Drift", 2));
  Write("GT_3_CarCustomization.json", GripRecord());
  Spawn("GT", 3);
  Run(6.0f);
  EXPECT_FALSE(record->cars_Customizations_Master_File.empty());
  EXPECT_EQ(tyres->EquipedTiresTypeIndx, 1);
  EXPECT_EQ(tyres->activeTireType.TireTypeProfile.TireType, "Grip");
  EXPECT_FLOAT_EQ(tyres->activeTireType.TireTypeProfile.TireUsage, 40.0f);
  EXPECT_EQ(tyres->activeTireTypesList.Active_TireTypeProfile_List.size(), 2u) << "no stock set over a stored list";
  EXPECT_EQ(tyres->EquipedRearTiresSize, Tires_Database::kLastSize) << "a size beyond the models is brought into range";
  EXPECT_EQ(tyres->EquipedTiresBrandIndx, 2);

  tyres->EquipedFrontTiresSize = 5;
  tyres->ApplyNewTires = true;
  Run(0.1f);
  const Car_CustomizationsDatabaseMaster stored = Stored("GT_3_CarCustomization.json");
  EXPECT_EQ(stored.tires_Database.EquipedFrontTyresSize, 5);
  EXPECT_EQ(stored.paints_Database.EquipedPaintIndx, std::vector<int>{7});
  EXPECT_EQ(stored.skins_Database.EquipedSkin, 4);
  EXPECT_EQ(Stored("GT_30_CarCustomization.json").active_TireTypeProfileDatabase.TireTypeProfile.TireType, "Drift")
      << "another car's file is left alone";
}

// A new car: its stock set is stored once the read is settled, and the file carries its name and id.
TEST_F(CarRecord, ANewCarGetsItsFileWithTheStockSet) {
  Spawn("GT", 3);
  record->SaveNewCarsProfilesNow = true;  // an owner in a hurry: written once the folder is known
  Run(Car_Customizations_Database::kFreshFileWait + 1.0f);
  EXPECT_TRUE(record->cars_Customizations_Master_File.empty());
  const Car_CustomizationsDatabaseMaster stored = Stored("GT_3_CarCustomization.json");
  EXPECT_EQ(stored.CarName, "GT");
  EXPECT_EQ(stored.CarID, 3);
  ASSERT_EQ(stored.active_TireTypeProfile_List_Database.Active_TireTypeProfile_List.size(), 1u);
  EXPECT_EQ(stored.active_TireTypeProfileDatabase.TireTypeProfile.TireType, "Street");
  EXPECT_TRUE(tyres->TiresUsageActive) << "the stock set starts wearing";
  PurchasedTires_Database bought;
  ASSERT_EQ(SaveFile::Read(tyres->PurchasedFile(), bought), LoadResult::Loaded);
  EXPECT_EQ(bought.PurchasedTyresTypes, (std::vector<int>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(bought.PurchasedTyresBrands, (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_FALSE(Files::Exists(tyres->PacksFile())) << "the stock set is no spare";
}

// A bought pack stores exactly its sets, in a new entry or the type's own, and both tyre files
// follow a moment later.
TEST_F(CarRecord, APackAddsItsSets) {
  Spawn("GT", 3);
  Run(5.0f);
  for (int sets : {2, 3}) {
    tyres->NewTiresTypeIndx = 3;
    tyres->NewTiresSetPack = sets;
    tyres->AddNewTiresNow = true;
    Run(0.5f);
  }
  EXPECT_EQ(tyres->NewTiresSetPack, 1);
  TyreStock stored;
  stored.Read(tyres->PurchasedFile(), tyres->PacksFile());
  EXPECT_EQ(stored.Count(3), 5);
  EXPECT_TRUE(stored.Bought(3));
  EXPECT_EQ(stored.packs.TiresPacksProfilesTypes, std::vector<std::string>{"Racing"});
}

// A save asked for before the read waits for it, so the stored parts are never replaced by the
// template's.
TEST_F(CarRecord, AnEarlySaveDoesNotOverwriteTheStoredFile) {
  Write("GT_3_CarCustomization.json", GripRecord());
  Spawn("GT", 3);
  record->SaveNewCarsProfilesNow = true;
  Run(0.1f);
  EXPECT_EQ(Stored("GT_3_CarCustomization.json").skins_Database.EquipedSkin, 4);
  Run(1.0f);
  EXPECT_FALSE(record->SaveNewCarsProfilesNow);
  EXPECT_EQ(Stored("GT_3_CarCustomization.json").skins_Database.EquipedSkin, 4);
}

// A file that does not parse is set aside under the next free number, never overwritten; the
// car keeps what it had, and is read no more.
TEST_F(CarRecord, AFileThatDoesNotParseIsSetAside) {
  Write("GT_3_CarCustomization.json.corrupt", "an earlier one");
  Write("GT_3_CarCustomization.json", "{\"car_CustomizationsDatabaseMaster\": ");
  Spawn("GT", 3);
  Run(1.0f);
  EXPECT_TRUE(record->cars_Customizations_Master_File.empty());
  EXPECT_EQ(*Files::ReadText(Folder() + "GT_3_CarCustomization.json.corrupt"), "an earlier one");
  EXPECT_EQ(*Files::ReadText(Folder() + "GT_3_CarCustomization.json.corrupt.2"),
            "{\"car_CustomizationsDatabaseMaster\": ");
  EXPECT_FALSE(record->GetCarsProfilesDataNow);
  Run(5.0f);
  EXPECT_EQ(Stored("GT_3_CarCustomization.json").active_TireTypeProfileDatabase.TireTypeProfile.TireType, "Street");
}

// Stored sets that are not of the type they name are refused whole; the car keeps its stock set.
TEST_F(CarRecord, SetsNotOfTheirTypeAreRefused) {
  Write("GT_3_CarCustomization.json", GripRecord("Slick", 1));
  Spawn("GT", 3);
  Run(6.0f);
  EXPECT_EQ(tyres->EquipedTiresTypeIndx, 0);
  EXPECT_EQ(tyres->activeTireType.TireTypeProfile.TireType, "Street");
}

// Skills bought are stored in the car's file with its other parts and come back on the next start,
// whichever of the record's read and the skills' own first look comes first.
TEST_F(CarRecord, BoughtSkillsAreStoredAndComeBackAfterARestart) {
  Write("GT_3_CarCustomization.json", GripRecord());
  for (float lateFolders : {0.0f, 3.0f}) {
    SCOPED_TRACE(lateFolders);
    engine.reset();
    engine = std::make_unique<Engine>(options);
    GameObject* car = Spawn("GT", 3);
    auto* paths = Paths_Master::instance.get();
    paths->setupPaths = lateFolders == 0.0f;
    GameObject* holder = GameObject::Create("Skills");
    holder->transform()->SetParent(car->transform());
    auto* skills = holder->AddComponent<Car_Skills>();
    skills->Skills.resize(3);
    Run(lateFolders);
    paths->setupPaths = true;
    Run(2.5f);
    if (lateFolders == 0.0f) {
      EXPECT_EQ(skills->isSkillUnlocked, (std::vector<int>{1, 0, 0})) << "a car without stored skills opens the first";
      skills->isSkillPurchased = {1, 0, 0};
      skills->isSkillUnlocked = {1, 1, 0};
      skills->ApplyNew_Skills = true;
      Run(0.1f);
      EXPECT_EQ(Stored("GT_3_CarCustomization.json").carSkills_Database, CarSkills_Database({1, 1, 0}, {1, 0, 0}));
    } else {
      EXPECT_EQ(skills->isSkillPurchased, (std::vector<int>{1, 0, 0}));
      EXPECT_EQ(skills->isSkillUnlocked, (std::vector<int>{1, 1, 0}));
      Run(Car_Customizations_Database::kFreshFileWait);
      EXPECT_EQ(Stored("GT_3_CarCustomization.json").carSkills_Database, CarSkills_Database({1, 1, 0}, {1, 0, 0}));
      EXPECT_EQ(Stored("GT_3_CarCustomization.json").skins_Database.EquipedSkin, 4) << "the other parts kept";
    }
  }
}

// A car name that could make a path names no file: nothing is read or written, anywhere.
TEST_F(CarRecord, ANameThatWouldMakeAPathIsRefused) {
  for (const char* name : {"../GT", "a/b", "..", ""}) {
    SCOPED_TRACE(name);
    TearDown();
    SetUp();
    Write("x_CarCustomization.json", "{}");
    Spawn(name, 3);
    Run(Car_Customizations_Database::kFreshFileWait + 1.0f);
    EXPECT_TRUE(record->FilePath().empty());
    EXPECT_EQ(Files::ListFiles(Folder()), std::vector<std::string>{"x_CarCustomization.json"});
    EXPECT_EQ(Files::ListFiles(dataDir + "/Resources/G1/PlayerCars/"), std::vector<std::string>{});
  }
}

}  // namespace
