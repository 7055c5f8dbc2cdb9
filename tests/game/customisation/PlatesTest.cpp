/*
 * Drives the plates screen by clicks and compares three views of the same plate: the glyphs on the
 * front and rear of the shown car, the glyphs in its stored file, and the list the test expects.
 * The stepping and validity rules are checked on their own first, then the tests go through
 * leaving, buying, restarting and a stored plate that is refused. Both garage tests begin by
 * waiting for the car's first stored plate, since later expectations are built from it.
 */
#include <gtest/gtest.h>

#include "engine/io/SaveFile.h"
#include "engine/ui/Text.h"
#include "game/customisation/plates/CarPlateData.h"
#include "game/customisation/plates/CarPlates_Master.h"
#include "game/customisation/plates/PlateDigits_Ref.h"
#include "game/customisation/plates/PlateGlyphs.h"
#include "game/customisation/plates/Plate_Position_Ref.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster_Profile.h"
#include "support/OwnedCarsHome.h"

using namespace velmora;

namespace {

constexpr const char* kMenu = "Canvas/CarPlates_Menu";

class Plates : public OwnedCarsHome {
 protected:
  std::string CarFile() const { return Account() + "PlayerCars/CarsCustomizations/Sandstorm_1_CarCustomization.json"; }
  Plates_Database Stored() {
    Car_CustomizationsDatabaseMaster_Profile car;
    // An unreadable or absent file gives an empty record, so a test can poll this until the first
    // save lands.
    if (SaveFile::Read(CarFile(), car) != LoadResult::Loaded) return {};
    return car.car_CustomizationsDatabaseMaster.plates_Database;
  }
  // The glyph in each slot of the shown car's plate, in slot order.
  std::vector<int> OnPlate(const char* plate) {
    GameObject* car = PlayerCarsMaster::instance ? PlayerCarsMaster::instance->Player.get() : nullptr;
    Transform* p = car ? car->transform()->Find(plate) : nullptr;
    std::vector<int> out;
    // No car or no plate yet gives an empty list, which matches no seven-glyph plate, so BothShow
    // can be polled while the garage loads.
    if (!p) return out;
    for (Plate_Position_Ref* slot : p->gameObject()->GetComponentsInChildren<Plate_Position_Ref>(true)) {
      GameObject* glyph = slot->FindDigit();
      // An empty slot keeps its place as -1, so a missing glyph can't shift the later ones into a
      // false match.
      out.push_back(glyph ? glyph->GetComponent<PlateDigits_Ref>()->indx : -1);
    }
    return out;
  }
  bool BothShow(const std::vector<int>& glyphs) { return OnPlate("FrontPlate") == glyphs && OnPlate("RearPlate") == glyphs; }
  void OpenScreen() {
    Click("Canvas/HomeMenu/GarageButton");
    Run(0.1f);
    Click("Canvas/GarageMenu/CustomizationsButton");
    Run(0.1f);
    Click("Canvas/CustomizationsMenu/PlatesButton");
    Run(0.3f);
    // A failed assertion returns only from this helper, so the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(Shown(kMenu));
  }
  std::string Card(int i) { return std::string(kMenu) + "/PlateDigits/Card" + std::to_string(i); }
  // The card's Steps must already be open; way is "Up" or "Down".
  void Step(int card, const char* way) {
    Click(Card(card) + "/Steps/" + way);
    Run(0.1f);
  }
  CarPlates_Master* Screen() { return CarPlates_Master::instance.get(); }
};

}  // namespace

TEST(PlateGlyphs, StepsWrapBothWaysAndAFilesPlateNeedsSevenGlyphsOnTheTable) {
  const int last = PlateGlyphs::Count() - 1;
  // Both ends and their neighbours: up from the last glyph gives 0, down from 0 gives the last.
  const struct {
    int from;
    bool up;
    int to;
  } steps[] = {{0, true, 1}, {last, true, 0}, {0, false, last}, {5, false, 4}, {last, false, last - 1}};
  for (const auto& s : steps) EXPECT_EQ(CarPlates_Master::Stepped(s.from, s.up, PlateGlyphs::Count()), s.to) << s.from;

  // Repeated glyphs are fine. Six zeros and the last index pass, while last + 1 or a single -1
  // fails the whole plate, as does any length but seven.
  const struct {
    std::vector<int> glyphs;
    bool valid;
  } plates[] = {{{0, 1, 2, 3, 4, 5, 6}, true},    {{0, 0, 0, 0, 0, 0, last}, true}, {{}, false},
                {{1, 2, 3}, false},               {{0, 1, 2, 3, 4, 5, 6, 7}, false}, {{0, 1, 2, 3, 4, 5, last + 1}, false},
                {{0, 1, 2, -1, 4, 5, 6}, false}};
  for (const auto& p : plates) EXPECT_EQ(PlateGlyphs::ValidPlate(p.glyphs), p.valid) << p.glyphs.size();
  // Every card names its glyph with one character.
  for (int g = 0; g <= last; ++g) EXPECT_EQ(PlateGlyphs::Name(g).size(), 1u) << g;
}

// The first spawn stores the car's own plate. A step shows on both plates at once and counts as a
// change: back asks, and leaving puts the stored characters back. A purchase with no money is free,
// stored, and shown on both plates again after a restart.
TEST_F(Plates, StepLeaveBuyAndRestartKeepFrontAndRearAlike) {
  Home({{"Velmora", "Sandstorm", 1}}, 0);
  ASSERT_TRUE(RunUntil([&] { return Stored().PlateCharactersIndxs.size() == 7u; }, 20.0f));
  const std::vector<int> factory = Stored().PlateCharactersIndxs;
  ASSERT_TRUE(PlateGlyphs::ValidPlate(factory));
  EXPECT_TRUE(BothShow(factory));

  ASSERT_NO_FATAL_FAILURE(OpenScreen());
  // Card 0 is stepped without being clicked first: its steps are open when the screen appears.
  Step(0, "Down");
  std::vector<int> stepped = factory;
  // Worked out with the screen's own rule, so the test holds whatever the factory plate is: a
  // first glyph of 0 becomes the last one.
  stepped[0] = CarPlates_Master::Stepped(factory[0], false, PlateGlyphs::Count());
  EXPECT_TRUE(BothShow(stepped));
  EXPECT_TRUE(Screen()->isMessageRequired);
  Click(std::string(kMenu) + "/BackButton");
  Run(0.1f);
  EXPECT_EQ(Ui()->MessagesText->text, CarPlates_Master::kQuitPrompt);
  ASSERT_TRUE(Ui()->YesButton->Click());
  Run(0.5f);
  EXPECT_FALSE(Shown(kMenu));
  EXPECT_TRUE(Shown("Canvas/CustomizationsMenu"));
  EXPECT_TRUE(BothShow(factory));
  // The step was only a preview and never reached the file.
  EXPECT_EQ(Stored().PlateCharactersIndxs, factory);

  Click("Canvas/CustomizationsMenu/PlatesButton");
  Run(0.3f);
  Click(Card(3));
  Run(0.4f);
  // Choosing card 3 closes the steps of card 0, so one card is stepped at a time.
  EXPECT_FALSE(Shown(Card(0) + "/Steps"));
  Step(3, "Up");
  Step(3, "Up");
  std::vector<int> bought = factory;
  // Stepped is applied twice rather than adding 2, so a wrap is followed too: from the last glyph,
  // two steps up end on 1.
  bought[3] = CarPlates_Master::Stepped(CarPlates_Master::Stepped(factory[3], true, PlateGlyphs::Count()), true,
                                        PlateGlyphs::Count());
  Click(std::string(kMenu) + "/PlatesBuy_Button");
  Run(0.1f);
  ASSERT_TRUE(Ui()->YesButton->Click());
  Run(0.1f);
  EXPECT_EQ(Stored().PlateCharactersIndxs, bought);
  EXPECT_EQ(StoredMoney(), 0);
  // Once bought, the new plate is the stored one and there is no change left to ask about.
  EXPECT_FALSE(Screen()->isMessageRequired);
  EXPECT_TRUE(BothShow(bought));

  // The old engine is destroyed before the new one is built; assigning directly would have both
  // alive for a moment. What shows afterwards has to come from the file.
  engine.reset();
  engine = std::make_unique<Engine>(options);
  StartGarage();
  ASSERT_TRUE(RunUntil([&] { return BothShow(bought); }, 20.0f));
  EXPECT_EQ(Stored().PlateCharactersIndxs, bought);
}

// A stored plate the glyph table can't show is refused: the car keeps its own plate and the file
// keeps what it held.
TEST_F(Plates, AStoredPlateOffTheTableIsRefused) {
  Home({{"Velmora", "Sandstorm", 1}}, 0);
  ASSERT_TRUE(RunUntil([&] { return Stored().PlateCharactersIndxs.size() == 7u; }, 20.0f));
  const std::vector<int> factory = Stored().PlateCharactersIndxs;
  // One plate is too short; the other has seven glyphs but ends on Count(), one past the last
  // index.
  for (const std::vector<int>& bad : {std::vector<int>{1, 2, 3}, std::vector<int>{0, 1, 2, 3, 4, 5, PlateGlyphs::Count()}}) {
    SCOPED_TRACE(bad.size());
    // The game is stopped before the file is edited, so a running save can't replace the bad
    // plate.
    engine.reset();
    Car_CustomizationsDatabaseMaster_Profile car;
    ASSERT_EQ(SaveFile::Read(CarFile(), car), LoadResult::Loaded);
    // Only the plate part is replaced in the record just read, so the car's other stored parts go
    // back as they were.
    car.car_CustomizationsDatabaseMaster.plates_Database = Plates_Database(0, bad);
    ASSERT_TRUE(SaveFile::Write(CarFile(), car));
    engine = std::make_unique<Engine>(options);
    StartGarage();
    ASSERT_TRUE(RunUntil([&] { return HomeSaves::AtHome(*engine); }, 12.0f));
    // The extra seconds leave time for a late read to change the plates or a late save to change
    // the file.
    Run(8.0f);
    EXPECT_TRUE(BothShow(factory));
    EXPECT_EQ(Stored().PlateCharactersIndxs, bad);
  }
}
