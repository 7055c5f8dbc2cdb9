/*
 * Tests the generator that turns the car roster into car records and config files. Packaged loads
 * the committed roster; its classes, derived records and rank curve are tested, and Generate turns
 * it into files for Check to compare with the assets folder. The tests that need files of their
 * own write them to a folder from FreshFolder and remove it at the end. Mentions finds an expected
 * part of a message wherever it stands in a list.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/reflect/Fields.h"
#include "game/cars/profiles/TuningRanges.h"
#include "tools/cargen/CarDerivation.h"
#include "tools/cargen/CarGen.h"

using namespace velmora;

namespace {

// A failed load is recorded but does not stop the test: the caller still gets the roster, as far
// as Load filled it.
CarGen::Roster Packaged() {
  CarGen::Roster roster;
  std::vector<std::string> errors;
  EXPECT_TRUE(CarGen::Load(CarGen::DefaultRoster(), roster, errors)) << (errors.empty() ? "" : errors[0]);
  return roster;
}

// A folder of this run's own: runs of the tests in other checkouts may be going at the same time.
std::string FreshFolder() {
  // mkdtemp writes the folder's real name over the six X's, so the pattern has to be a string it
  // can change.
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-cargen-XXXXXX").string();
  return mkdtemp(pattern.data());
}

// True when some line holds part anywhere within it, so the cases need only the telling words of a
// message. An empty list mentions nothing.
bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

// The committed cars and config sets are what the generator makes of the committed roster:
// change the roster or the generator, run cargen, commit its output.
TEST(CarGenTest, CommittedCarsAreTheGeneratorsOutput) {
  const CarGen::Roster roster = Packaged();
  std::vector<CarGen::File> files;
  std::vector<std::string> errors;
  ASSERT_TRUE(CarGen::Generate(roster, files, errors));
  // Check gives one line for each file that does not match; the failure message shows their number
  // and the first one.
  const std::vector<std::string> diffs = CarGen::Check(Assets::Root(), files);
  EXPECT_TRUE(diffs.empty()) << diffs.size() << " files, first " << (diffs.empty() ? "" : diffs[0])
                             << ": run build/tools/cargen";
}

TEST(CarGenTest, RosterHoldsTheFourDealerClasses) {
  const CarGen::Roster roster = Packaged();
  EXPECT_GE(roster.Cars.size(), 12u);
  for (const char* cls : {"D", "C", "B", "A"}) {
    int n = 0;
    // Each comparison adds 1 or 0, so n is the number of cars in the class.
    for (const CarSpec& c : roster.Cars) n += c.Class == cls;
    EXPECT_GE(n, 3) << cls;
  }
}

TEST(CarGenTest, EveryDerivedRecordIsInsideTheGamesRanges) {
  for (const CarSpec& c : Packaged().Cars) {
    const CarDerivation d(c);
    StockPerformanceProfile stock = d.Stock();
    DriftPerformanceProfile drift = d.Drift();
    // Kept from before the check, which could pull a value into range and still succeed. Comparing
    // the two as JSON shows such a change.
    const StockPerformanceProfile stockBefore = stock;
    ASSERT_TRUE(TuningRanges::Check(stock, c.Name, "StockPerformanceProfile")) << c.Name;
    ASSERT_TRUE(TuningRanges::Check(drift, c.Name, "DriftPerformanceProfile")) << c.Name;
    EXPECT_EQ(reflect::ToJson(stock), reflect::ToJson(stockBefore)) << c.Name << ": nothing clamped";
    // The gearbox climbs, and the top gear stays under the limiter at the top speed.
    for (size_t g = 2; g < stock.GearRatios.size(); ++g) EXPECT_LT(stock.GearRatios[g], stock.GearRatios[g - 1]) << c.Name;
    EXPECT_GT(d.DeservedTopSpeed(), 0.5f) << c.Name;
    EXPECT_LT(d.DeservedTopSpeed(), 1.5f) << c.Name;
  }
}

TEST(CarGenTest, BadRosterIsRefusedNamingTheCarAndTheValue) {
  struct Case {
    const char* name;
    const char* json;
    const char* expected;
  } cases[] = {
      {"no cars file", nullptr, "cannot be read"},
      {"not a roster", "[1, 2]", "not a roster"},
      {"mass", R"({"Brand":"Test","Name":"Cube","Mass":0})", "Test/Cube: Mass 0"},
      {"drive", R"({"Brand":"Test","Name":"Cube","Drive":"XWD"})", "Test/Cube: Drive \"XWD\""},
      {"class", R"({"Brand":"Test","Name":"Cube","Class":"E"})", "Test/Cube: Class \"E\""},
      {"path in a name", R"({"Brand":"..","Name":"Cube"})", "become file names"},
      {"no overhang", R"({"Brand":"Test","Name":"Cube","Length":3.4,"WheelBase":3.2})", "no overhang"},
      {"price beyond an int", R"({"Brand":"Test","Name":"Cube","Price":1e300})", "Cars[0].Price 1e+300 is out of range"},
      {"price of nothing", R"({"Brand":"Test","Name":"Cube","Price":0})", "Test/Cube: Price 0 is outside"},
      {"paint beyond colours", R"({"Brand":"Test","Name":"Cube","Paint":[1e300,-5]})", "Paint"},
      {"paint channel", R"({"Brand":"Test","Name":"Cube","Paint":[1,-5,0]})", "Test/Cube: Paint has a channel outside"},
      {"difficulty", R"({"Brand":"Test","Name":"Cube","Difficulty":-1e9})", "Test/Cube: Difficulty -1000000000 is outside"},
      {"a value of the wrong kind", R"({"Brand":"Test","Name":"Cube","Gears":"six"})", "Cars[0].Gears has the wrong type"},
  };
  // A car known to load is the base of the cases, so that what a case changes is what gets it
  // refused.
  const CarSpec good = Packaged().Cars.front();
  const std::string dir = FreshFolder();
  std::filesystem::create_directories(dir);
  for (const Case& c : cases) {
    std::string text;
    // Text starting with a brace is a set of changes to the good car, other text is the whole
    // file, and no text means no file at all.
    if (c.json && c.json[0] == '{') {
      reflect::Json car = reflect::ToJson(good);
      // Only the named fields are replaced, each as a whole. The mass case becomes the good car
      // called Test/Cube with Mass 0 and all its other values kept; a Paint case replaces the
      // entire array.
      car.update(reflect::Json::parse(c.json));
      text = reflect::Json{{"ReferenceCar", good.Brand + "/" + good.Name}, {"Cars", reflect::Json::array({car})}}.dump();
    } else if (c.json) {
      text = c.json;
    }
    const std::string file = dir + "/" + c.name + ".json";
    std::filesystem::remove(file);
    if (c.json) Files::WriteAtomic(file, text);
    // New for each case, so a message from an earlier case cannot satisfy this one.
    CarGen::Roster roster;
    std::vector<std::string> errors;
    EXPECT_FALSE(CarGen::Load(file, roster, errors)) << c.name;
    EXPECT_TRUE(Mentions(errors, c.expected)) << c.name << ": " << (errors.empty() ? "" : errors[0]);
  }
  std::filesystem::remove_all(dir);
}

TEST(CarGenTest, CheckNamesWhatDiffersAndLeftOverCars) {
  const std::string dir = FreshFolder();
  // Paths are relative to the folder given to Write and Check, here a stand-alone set of one car
  // and one config.
  const std::vector<CarGen::File> files{{"Cars/PlayerCars/Test/Cube.json", "{\"NewStockPerformanceData\": 1}\n"},
                                        {"CarsConfig/RacingConfigs/Car.ini", "[GENERAL]\n"}};
  std::vector<std::string> errors;
  ASSERT_TRUE(CarGen::Write(dir, files, errors));
  // What was just written must match, so the differences found further down come from the three
  // writes that follow.
  EXPECT_TRUE(CarGen::Check(dir, files).empty());
  // One generated file is changed and two are added. Old.json holds stock performance data and
  // must be reported as a car; CarReflection.json holds none and must not be reported.
  Files::WriteAtomic(dir + "/CarsConfig/RacingConfigs/Car.ini", "[GENERAL]\nMass=1\n");
  Files::WriteAtomic(dir + "/Cars/PlayerCars/Test/Old.json", "{\"NewStockPerformanceData\": 1}\n");
  Files::WriteAtomic(dir + "/Cars/PlayerCars/CarReflection.json", "{}\n");
  const std::vector<std::string> diffs = CarGen::Check(dir, files);
  // The whole list is compared, so the wording, the order and the absence of further lines are all
  // fixed by this test.
  EXPECT_EQ(diffs, (std::vector<std::string>{"Cars/PlayerCars/Test/Old.json: a car the roster no longer holds",
                                             "CarsConfig/RacingConfigs/Car.ini: differs from what the generator writes"}));
  std::filesystem::remove_all(dir);
}

// Only the first skill's reward multiplier counts and skills are bought in order: a list must start
// with one and hold no other, or its multipliers never pay.
TEST(CarGenTest, SkillListsThatCouldNotPayAreRefused) {
  // The fourth value sets the two apart: credits is a reward multiplier, drift is not. The cases
  // place them in different orders.
  const SkillSpec credits{"Credits", "None", "Credits", "Multiplier", 2}, drift{"Drifting", "Mastery", "Drift", "None", 2};
  struct Case {
    const char* name;
    std::vector<SkillSpec> skills;
    const char* expected;  // empty: no problem
  } cases[] = {
      {"good", {credits, drift, drift, drift, drift}, ""},
      {"too few", {credits, drift, drift, drift}, "4 skills, not 5 to 9"},
      {"feat first", {drift, credits, drift, drift, drift}, "the first skill is no reward multiplier"},
      {"second multiplier", {credits, drift, {"XPPoints", "None", "XP", "Multiplier", 2}, drift, drift},
       "skill 2 is a reward multiplier"},
      {"unknown kind", {credits, {"Drafting", "Mastery", "Drift", "None", 2}, drift, drift, drift}, "no kind \"Drafting\""},
      {"multiplies down", {credits, {"Drifting", "Mastery", "Drift", "None", 0.5f}, drift, drift, drift}, "pays too little"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> problems = SkillList{"D", c.skills}.Problems();
    // The text after << is made only when the check fails, and then there is a problem for front()
    // to return.
    if (std::string(c.expected).empty()) EXPECT_TRUE(problems.empty()) << c.name << ": " << problems.front();
    else EXPECT_TRUE(Mentions(problems, c.expected)) << c.name;
  }
  const reflect::Json component = SkillList{"D", cases[0].skills}.Component();
  // A skill's kind is a name in the list but a number in the component: Credits comes out as 6.
  EXPECT_EQ(component["Skills"][0]["SkillName"], 6);
  // Index 4 is the fifth skill, and prices go up by 2 from 1: 1 + 2 × 4 = 9.
  EXPECT_EQ(component["Skills"][4]["SkillPrice"], 9) << "prices 1, 3, 5 … in buying order";
}

TEST(CarGenTest, TheRankCurveRisesAndPaysEveryRank) {
  const RankCurve curve = Packaged().Ranks;
  const reflect::Json table = curve.Table();
  // The indexes below need all 100 entries, so a shorter table ends the test here.
  ASSERT_EQ(table["RankProfiles"].size(), 100u);
  EXPECT_EQ(table["RankProfiles"][0]["RankRequiredPoints"], 250000);
  EXPECT_EQ(table["RankProfiles"][2]["RankRequiredPoints"], 1450000);
  EXPECT_EQ(table["RankProfiles"][4]["RankGoldsReward"], 1);
  EXPECT_EQ(table["RankCrownProfiles"].size(), 10u);
  // The tenth and last crown asks for rank 90, which the 100 ranks of the table can reach.
  EXPECT_EQ(table["RankCrownProfiles"][9]["RequiredRank"], 90);
  // This curve starts at the same 250000 points but must be reported, as its numbers do not stay
  // within what an int can hold.
  EXPECT_TRUE(Mentions(RankCurve{100, 250000, 3.0f, 0, 0, 1, 5, 10}.Problems(), "leaves the int range"));
}
