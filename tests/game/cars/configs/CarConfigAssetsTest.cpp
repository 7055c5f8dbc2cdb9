/*
 * Guards the packaged car, gear and tyre configs against values the car cannot use. The fixture
 * hands the .ini asset paths to a ConfigsFilesMaster and runs it briefly, after which the tests
 * open the same names with the json extension through ConfigParser. Two tests read keys directly,
 * and the last one loads each set through CarConfiguration and searches the log for complaints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "game/cars/configs/CarConfiguration.h"
#include "game/cars/configs/ConfigsFilesMaster.h"
#include "game/cars/configs/ConfigParser.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {

const char* kSets[] = {"RacingConfigs", "DriftingConfigs"};
const char* kTyres[] = {"FSRFront 2", "FSRRear 2", "DriftTyreFront", "DriftTyreRear"};

class CarConfigAssetsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto* m = GameObject::Create("Configs")->AddComponent<ConfigsFilesMaster>();
    for (const char* set : kSets)
      for (const std::string& p : Assets::List(std::string("CarsConfig/") + set, ".ini"))
        (std::string(set) == "RacingConfigs" ? m->RacingsConfigs : m->DriftingConfigs).push_back(p);
    m->TiresConfigs = Assets::List("CarsConfig/TiresConfigs", ".ini");
    // The master gets its frames only after its three lists are filled; the tests open the configs
    // after this run.
    Run(0.05f);
  }
};

}  // namespace

// Every packaged config is read by the real parser: a duplicate key throws here.
TEST_F(CarConfigAssetsTest, MainFilesGiveGripTravelAndGears) {
  for (const char* set : kSets) {
    SCOPED_TRACE(set);
    const std::string dir = std::string("/CarsConfig/") + set + "/";
    const ConfigParser car(dir + "Car", "json");
    ASSERT_TRUE(car.Exist());
    EXPECT_EQ(car.ParseInt("ENGINE", "useSimpleEngine", 0), 1);
    // A missing vector reads as zero, so asking for x above 0 also proves that the key is there.
    EXPECT_GT(car.GetV3FSetting("CONTROLS", "BrakePressureRange").x, 0.0f);
    EXPECT_GT(car.GetV3FSetting("CONTROLS", "HandbrakePressRange").x, 0.0f);
    const glm::vec3 inertia = car.GetV3FSetting("GENERAL", "Inertia");
    EXPECT_GT(std::min({inertia.x, inertia.y, inertia.z}), 0.0f);
    for (const char* axle : {"FRONT", "REAR"}) {
      SCOPED_TRACE(axle);
      const std::string wheels = std::string("WHEELS_") + axle, susp = std::string("SUSPENSION_") + axle;
      // The default handed to a read is a value that the check rejects, so a missing key fails
      // like a bad one: the model must be 0, hence -1 here.
      EXPECT_EQ(car.ParseInt(wheels, "TireModel", -1), 0);
      EXPECT_GT(car.ParseFloat(wheels, "radius", 0), 0.0f);
      // Rebound travel is written as a negative number, so the difference is the whole travel:
      // 0.02 and -0.18 give 0.2.
      EXPECT_GT(car.ParseFloat(susp, "BumpTravel", 0) - car.ParseFloat(susp, "ReboundTravel", 0), 0.0f);
      EXPECT_GT(car.GetV3FSetting(susp, "SpringRange").x, 0.0f);
      EXPECT_GT(car.GetV3FSetting(susp, "RideHeightRange").x, 0.0f);
      EXPECT_GT(car.GetV3FSetting(susp, "SlowBumpRange").x, 0.0f);
      EXPECT_GT(car.GetV3FSetting(susp, "SlowReboundRange").x, 0.0f);
    }
    EXPECT_GT(car.GetV3FSetting("WHEELS_FRONT", "SteerLockRange").x, 0.0f);
    // The main file names its gear file, so this also checks that the link between the two holds.
    const ConfigParser gears(dir + *car.ParseString("DRIVELINE", "gearFile"), "json");
    ASSERT_TRUE(gears.Exist());
    const std::vector<std::string> keys = gears.EnumSection("GEAR_RATIOS");
    ASSERT_GE(keys.size(), 2u);
    // With n keys, the names GEAR0 to GEAR(n-1) must each be found, which rules out gaps and stray
    // keys. The listed names are upper case, while the lookups by value ignore case.
    for (size_t i = 0; i < keys.size(); ++i) {
      EXPECT_NE(std::find(keys.begin(), keys.end(), "GEAR" + std::to_string(i)), keys.end()) << i;
      if (i > 0) {
        EXPECT_GT(gears.ParseFloat("GEAR_RATIOS", "gear" + std::to_string(i), 0), 0.0f);
      }
    }
    // The first ratio has to be negative and the others positive; a missing key reads as 0 and
    // fails either way.
    EXPECT_LT(gears.ParseFloat("GEAR_RATIOS", "gear0", 0), 0.0f);
    EXPECT_GT(gears.ParseFloat("FINALDRIVE", "Ratio", 0), 0.0f);
  }
}

TEST_F(CarConfigAssetsTest, TyreFilesHoldEveryPacejkaKey) {
  for (const char* name : kTyres) {
    SCOPED_TRACE(name);
    const ConfigParser t(std::string("/CarsConfig/TiresConfigs/") + name, "json");
    ASSERT_TRUE(t.Exist());
    std::vector<std::string> keys;
    for (int i = 0; i <= 10; ++i) keys.push_back("a" + std::to_string(i));
    for (const char* k : {"a111", "a112", "a12", "a13"}) keys.push_back(k);
    for (int i = 0; i <= 12; ++i) keys.push_back("b" + std::to_string(i));
    for (int i = 0; i <= 17; ++i) keys.push_back("c" + std::to_string(i));
    for (const std::string& k : keys) EXPECT_TRUE(t.GetSetting("PACEJKA", k).has_value()) << k;
    // The list above has 15 a keys, 13 b keys and 18 c keys, 46 in all. The exact count also
    // rejects an extra key such as a plain a11, whose place is taken by a111 and a112.
    EXPECT_EQ(t.KeyPairsSectionCount("PACEJKA"), 46);
    const auto f = [&](const char* k) { return t.ParseFloat("PACEJKA", k, 0); };
    EXPECT_NE(f("a0"), 0.0f);
    EXPECT_NE(f("b0"), 0.0f);
    // The load enters squared and then plain, 4 * 4 = 16 and 4. With a1=-35 and a2=1750 the sum
    // would be -560 + 7000 = 6440.
    EXPECT_GT(f("a1") * 16 + f("a2") * 4, 0.0f);  // peak forces at a 4 kN load
    EXPECT_GT(f("b1") * 16 + f("b2") * 4, 0.0f);
  }
}

// Each packaged set loads through the car's own loader with no value refused and no key missing.
TEST_F(CarConfigAssetsTest, SetsLoadWithoutAComplaint) {
  const struct {
    const char *type, *front, *rear;
  } sets[] = {{"Racing", "FSRFront 2", "FSRRear 2"}, {"Drifting", "DriftTyreFront", "DriftTyreRear"}};
  for (const auto& set : sets) {
    SCOPED_TRACE(set.type);
    // A fresh capture for each set keeps the complaints of one out of the other's check.
    LogCapture log;
    auto* config = GameObject::Create("car")->AddComponent<CarConfiguration>();
    config->CarType = set.type;
    config->sTireFront = set.front;
    config->sTireRear = set.rear;
    config->car = nullptr;
    config->ReloadConfiguration();
    // Without this a load that found nothing, and so refused nothing, could pass the search below.
    EXPECT_TRUE(config->loadConfiguration);
    for (const std::string& l : log.lines()) {
      EXPECT_EQ(l.find("refused"), std::string::npos) << l;
      EXPECT_EQ(l.find("missing"), std::string::npos) << l;
      EXPECT_EQ(l.find("Not found"), std::string::npos) << l;
    }
  }
}
