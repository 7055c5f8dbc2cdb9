/*
 * Covers how a car's configuration is read from its main, gear, torque and tyre files, checked,
 * and copied onto the car. A test writes small files into the fixture's data folder, builds a car
 * with MakeCar and lets a frame load them, or calls ReloadConfiguration itself. It then compares
 * car fields, the loader's flags and the captured log. Fields are often given a marker value
 * before the load, so that a value left alone can be told from one that was written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarAeroDynamics.h"
#include "game/cars/configs/CarConfiguration.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {

// The keys a5 to a10, b6 and much of the c group are left out so that the report of missing keys
// has something to name. The value a11=99 is a decoy beside a111.
const char* kTyre =
    "[PACEJKA]\na0=1.2\na1=-35\na2=1750\na3=2200\na4=10\na11=99\na111=-11\na112=-0.29\na12=17.8\na13=-2.4\n"
    "b0=1.3\nb1=-70\nb2=1950\nb3=23.3\nb4=400\nb5=0.05\nb7=0.055\nb8=-0.024\nc0=2.2\n";

// A car object with hand-written config files in its own data folder.
class CarConfigurationTest : public EngineFixture {
 protected:
  // Replaces the file if it exists, which lets a test change a config between loads. Binary mode
  // passes line ends and odd bytes on unchanged, and the temporary stream is closed by the end of
  // the statement, before a load can read the file.
  void Write(const std::string& rel, const std::string& text) {
    const std::string path = dataDir + rel;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  // Writes the files before the components exist, so the first frame already finds them. A second
  // call overwrites the files and points car and config at a new object, which is why the looping
  // tests destroy the old car first.
  void MakeCar(const std::string& main, const std::string& gearbox = "[GEAR_RATIOS]\ngear0=-3\ngear1=3\ngear2=2\n"
                                                                   "gear3=1.5\ngear4=1.2\ngear5=1\n[FINALDRIVE]\nRatio=3.7\n") {
    Write("/CarsConfig/RacingConfigs/Car.json", main);
    Write("/CarsConfig/RacingConfigs/Box.json", gearbox);
    Write("/CarsConfig/TiresConfigs/FSRFront 2.json", kTyre);
    Write("/CarsConfig/TiresConfigs/FSRRear 2.json", kTyre);
    // Its a0 of 1.0 differs from the 1.2 in kTyre, so a test can tell which tyre a wheel was
    // given.
    Write("/CarsConfig/TiresConfigs/DriftTyreFront.json", "[PACEJKA]\na0=1.0\nb0=1.1\n");
    GameObject* o = GameObject::Create("car");
    o->AddComponent<RigidBody>()->isKinematic = true;
    car = o->AddComponent<Car>();
    // The order fixes the wheel indices: 0 and 1 are the front pair, 2 and 3 the rear pair.
    for (const char* n : {"FL", "FR", "RL", "RR"}) {
      GameObject* mount = GameObject::Create(n);
      mount->transform()->SetParent(o->transform(), false);
      GameObject* model = GameObject::Create("Model");
      model->transform()->SetParent(mount->transform(), false);
      car->wheelModel.push_back(model);
    }
    o->AddComponent<CarAeroDynamics>()->wing.resize(2);
    config = o->AddComponent<CarConfiguration>();
  }
  Car* car = nullptr;
  CarConfiguration* config = nullptr;
};

const char* kMain =
    "[GENERAL]\nMass=1200\n"
    "[CONTROLS]\nRearBrakeRange=(0.2, 0.05, 10)\nRearBrakeSetting=14\n"
    "BrakePressureRange=(0.2, 0.05, 10)\nBrakePressureSetting=-1\n"
    "HandbrakePressRange=(0.2, 0.05, 10)\nHandbrakePressSetting=2.5\n"
    "[ENGINE]\nuseSimpleEngine=1\nmaxTorque=333\n"
    "[DRIVELINE]\ngearFile=Box\nWheelDrive=awd\nPower4WDEffect=(1, 2, 3)\nCoast4WDEffect=(4, 5, 6)\n"
    "[WHEELS_FRONT]\nTireModel=0\nSteerLockRange=(30, 0, 0)\n"
    "[WHEELS_REAR]\nTireModel=0\n"
    "[SUSPENSION_FRONT]\nReboundStage2=0.1\nBumpTravel=0.02\nReboundTravel=-0.18\n"
    "[SUSPENSION_REAR]\nRearBumpStopDamper=7\n";

}  // namespace

TEST_F(CarConfigurationTest, ReadsAndAppliesTheMainFile) {
  LogCapture log;
  MakeCar(kMain);
  Run(0.05f);
  ASSERT_TRUE(config->hasConfiguration);
  // A range is (start, step, highest setting), and the setting is held between 0 and the highest.
  // So 14 counts as 10 and gives 0.2 + 10 * 0.05 = 0.7, -1 counts as 0 and gives 0.2, and 2.5 is
  // not rounded: 0.2 + 2.5 * 0.05 = 0.325.
  EXPECT_NEAR(car->brakeBias, 0.7f, 1e-5f);
  EXPECT_NEAR(car->brakePressure, 0.2f, 1e-5f);
  EXPECT_NEAR(car->handbrakePressure, 0.325f, 1e-5f);
  EXPECT_EQ(car->maxTorque, 333.0f);
  ASSERT_EQ(car->gearRatios.size(), 6u);
  EXPECT_EQ(car->gearRatios[0], -3.0f);
  EXPECT_EQ(car->gearRatios[5], 1.0f);
  EXPECT_EQ(car->finalDriveRatio, 3.7f);
  EXPECT_EQ(car->drive, Drive::AWD);
  EXPECT_EQ(car->diffCoast4WDEffect, glm::vec3(1, 2, 3));  // crossed on purpose
  EXPECT_EQ(car->diffPower4WDEffect, glm::vec3(4, 5, 6));
  // The file gives 0.1; the sign is turned on the way to the car.
  EXPECT_NEAR(car->wheelsFront.reboundStage2, -0.1f, 1e-6f);
  EXPECT_EQ(car->wheelsRear.bumpstopDamper, 0.05f);
  EXPECT_EQ(car->wheelsFront.maxSteer, 30.0f);
  EXPECT_EQ(car->wheelsRear.springK, 0.0f);  // no range: no spring
  for (const auto& w : car->wheels) EXPECT_FALSE(w->useMF52);
  // The coefficient array has no gap for the split key: a111, a112, a12 and a13 land at 11 to 14,
  // and the file's a11=99 is not used.
  const auto& a = *car->wheels[0]->friction.a;
  EXPECT_EQ(a[11], -11.0f);
  EXPECT_EQ(a[12], -0.29f);
  EXPECT_EQ(a[13], 17.8f);
  EXPECT_EQ(a[14], -2.4f);
  EXPECT_TRUE(log.Contains("<<CAR_CONFIGURATOR>>: 'Box.ini' loaded! "));
}

TEST_F(CarConfigurationTest, WheelDriveNames) {
  const struct {
    const char* value;
    Drive drive;
  } rows[] = {{"awd", Drive::AWD}, {"All", Drive::AWD}, {"four", Drive::AWD}, {"Front", Drive::FWD},
              {"xyz", Drive::RWD}, {"", Drive::RWD}};
  // An empty main file is enough here, because each row writes its own before reloading.
  MakeCar("");
  for (auto r : rows) {
    Write("/CarsConfig/RacingConfigs/Car.json", std::string("[DRIVELINE]\nWheelDrive=") + r.value + "\n");
    // The reload reads the file within the call, so the result can be checked in configData
    // without running a frame.
    config->ReloadConfiguration();
    EXPECT_EQ(config->configData.wheelDrive, r.drive) << r.value;
  }
}

TEST_F(CarConfigurationTest, GearKeysAndTorqueRows) {
  // With useSimpleEngine=0 the engine data comes from the file named by torqueCurve. The gear
  // section has seven keys, six gears and a stray one, and the key count sets the number of
  // ratios.
  MakeCar("[ENGINE]\nuseSimpleEngine=0\ntorqueCurve=Curve\n[DRIVELINE]\ngearFile=Box\n",
          "[GEAR_RATIOS]\ngear0=-3\ngear1=3\ngear2=2\ngear3=1.5\ngear4=1.2\ngear5=1\nextra=9\n");
  std::string curve = "[TORQUE]\n";
  // Builds nine rows with the engine speed first, for example RPMTorque3=(3000, -50, 200).
  for (int i = 0; i < 9; ++i)
    curve += "RPMTorque" + std::to_string(i) + "=(" + std::to_string(i * 1000) + ", -50, 200)\n";
  Write("/CarsConfig/RacingConfigs/Curve.json", curve + "[ENGINE]\nIdleRPMLogic=(750, 850)\n");
  // This marker must survive, since maxTorque belongs to the simple engine.
  car->maxTorque = 123.0f;
  Run(0.05f);
  EXPECT_EQ(car->torqueCurve.size(), 9u);
  EXPECT_EQ(car->maxTorque, 123.0f);
  // The idle speed is taken from within the pair (750, 850), so only its bounds can be checked.
  EXPECT_GE(car->idleRPM, 750.0f);
  EXPECT_LE(car->idleRPM, 850.0f);
  ASSERT_EQ(car->gearRatios.size(), 7u);
  EXPECT_EQ(car->gearRatios[6], 0.0f);  // a stray key asks for a missing gear6
}

TEST_F(CarConfigurationTest, RequestSwapsTyresNextFrameAndMissingFileChangesNothing) {
  LogCapture log;
  MakeCar(kMain);
  Run(0.05f);
  config->sTireFront = "DriftTyreFront";
  // Cleared by hand so that finding it true afterwards proves that a new load ran.
  config->hasConfiguration = false;
  config->ReloadConfigNow = true;
  config->ReloadWheelsNow = true;
  Run(1.0f / 60.0f);
  // Only the front tyre name changed: the front wheel takes a0 from DriftTyreFront and the rear
  // one keeps 1.2.
  EXPECT_EQ((*car->wheels[0]->friction.a)[0], 1.0f);
  EXPECT_EQ((*car->wheels[2]->friction.a)[0], 1.2f);
  EXPECT_TRUE(config->hasConfiguration);
  EXPECT_FALSE(config->ReloadConfigNow);

  config->CarType = "Missing";
  car->maxTorque = 999.0f;
  // Clearing this flag alone starts another load; no request flag is set this time.
  config->hasConfiguration = false;
  Run(0.05f);
  // The flag means that a load was attempted, not that it succeeded, so a missing file sets it as
  // well.
  EXPECT_TRUE(config->hasConfiguration);
  EXPECT_EQ(car->maxTorque, 999.0f);
  EXPECT_TRUE(log.Contains("<<CAR_CONFIGURATOR>> Directory '/CarsConfig' does not exist!"));
}

TEST_F(CarConfigurationTest, TyreModelOneOpensNoTyreFile) {
  LogCapture log;
  // The front and rear axles choose their tyre model separately. Model 1 sets useMF52 and needs no
  // coefficient file, so only the rear file may be reported as loaded.
  MakeCar("[WHEELS_FRONT]\nTireModel=1\n[WHEELS_REAR]\nTireModel=0\n");
  Run(0.05f);
  EXPECT_TRUE(car->wheels[0]->useMF52);
  EXPECT_TRUE(car->wheels[1]->useMF52);
  EXPECT_FALSE(car->wheels[2]->useMF52);
  EXPECT_FALSE(log.Contains("loaded for front wheels"));
  EXPECT_TRUE(log.Contains("loaded for rear wheels"));
}

TEST_F(CarConfigurationTest, DuplicateKeyAppliesNothing) {
  LogCapture log;
  MakeCar("[GENERAL]\nMass=1\n[ENGINE]\nuseSimpleEngine=1\nmaxTorque=10\nmaxTorque=20\n");
  car->maxTorque = 77.0f;
  Run(0.05f);
  // Neither 10 nor 20 is taken: the parser throws on the repeated key, and the loader logs it and
  // leaves the car untouched.
  EXPECT_EQ(car->maxTorque, 77.0f);
  EXPECT_TRUE(config->hasConfiguration);
  EXPECT_TRUE(log.Contains("not applied"));
}

// A value outside its key's range is refused with one line naming the file, the key and the
// value; the key keeps its default and the rest of the file still applies.
TEST_F(CarConfigurationTest, OutOfRangeValuesKeepTheirDefaults) {
  const struct {
    const char* section;
    const char* line;
    // Returns true when the refused key left the car's value as it was. The maxTorque and inertia
    // rows of the engine first switch on the simple engine, which reads those keys.
    bool (*kept)(const Car&);
  } rows[] = {
      {"GENERAL", "Mass=NaN", [](const Car& c) { return c.rigidbody->mass == 1000.0f; }},
      {"GENERAL", "Mass=-1300", [](const Car& c) { return c.rigidbody->mass == 1000.0f; }},
      // No inertia read: the car keeps its own rather than the zero the key defaults to.
      {"GENERAL", "Inertia=(0, 2500, 550)", [](const Car& c) { return c.inertia == glm::vec3(1600, 2200, 300); }},
      {"GENERAL", "Inertia=(1, x, 3)", [](const Car& c) { return c.inertia == glm::vec3(1600, 2200, 300); }},
      {"ENGINE", "useSimpleEngine=1\nmaxTorque=Infinity", [](const Car& c) { return c.maxTorque == 441.0f; }},
      {"ENGINE", "useSimpleEngine=1\ninertia=0", [](const Car& c) { return c.engineInertia == 0.18f; }},
      {"ENGINE", "useSimpleEngine=2", [](const Car& c) { return !c.useSimpleEngine; }},
      {"SUSPENSION_FRONT", "SpringRange=(1e9, 0, 0)", [](const Car& c) { return c.wheelsFront.springK == 0.0f; }},
      {"SUSPENSION_FRONT", "SpringRange=(60000, 1e6, 10)", [](const Car& c) { return c.wheelsFront.springK == 0.0f; }},
      {"WHEELS_REAR", "radius=0", [](const Car& c) { return c.wheelsRear.radius == 0.3f; }},
      {"BRAKE_FRONT", "brakeTorque=lots", [](const Car& c) { return c.wheelsFront.brakeTq == 2750.0f; }},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.line);
    LogCapture log;
    // The valid CGHeight shows that the rest of the file is applied. For rows in GENERAL the
    // section is simply opened twice, and the parser merges the two parts.
    MakeCar(std::string("[GENERAL]\nCGHeight=0.4\n[") + r.section + "]\n" + r.line + "\n");
    // Must be set before the first frame loads the file, or the Inertia rows would have nothing to
    // keep.
    car->inertia = glm::vec3(1600, 2200, 300);
    Run(0.05f);
    EXPECT_EQ(car->CGHeight, 0.4f);  // the rest of the file applies
    EXPECT_TRUE(r.kept(*car));
    // Keeps the last line of the row, the one that is refused. Without a line break rfind returns
    // npos, and adding 1 wraps it to 0, so the whole text is used.
    const std::string shown = std::string(r.line).substr(std::string(r.line).rfind('\n') + 1);
    int lines = 0;
    for (const std::string& l : log.lines())
      if (l.find("refused") != std::string::npos) {
        ++lines;
        EXPECT_NE(l.find(dataDir + "/CarsConfig/RacingConfigs/Car.json [" + r.section + "] " + shown), std::string::npos)
            << l;
      }
    // Exactly one report is expected, so a value that is refused twice fails too.
    EXPECT_EQ(lines, 1);
    Destroy(car->gameObject());
    Run(0.05f);
  }
}

TEST_F(CarConfigurationTest, EmptyOrGarbageMainFileCountsAsMissing) {
  // Covers no text, only a comment, binary bytes and a line without a setting. The first literal
  // is split after \x7f because the E that follows would be read as another hex digit.
  for (const char* text : {"", "\n\n// nothing\n", "\x7f" "ELF\x02\x01\x01 binary \x01 junk", "hello world\n"}) {
    LogCapture log;
    MakeCar(text);
    car->maxTorque = 99.0f;
    Run(0.05f);
    EXPECT_TRUE(config->hasConfiguration);
    // The attempt is over but nothing was loaded; this flag tells the two apart.
    EXPECT_FALSE(config->loadConfiguration);
    EXPECT_EQ(car->maxTorque, 99.0f);
    EXPECT_TRUE(log.Contains("holds no car settings"));
    EXPECT_TRUE(log.Contains("does not exist!"));
    Destroy(car->gameObject());
    Run(0.05f);
  }
}

TEST_F(CarConfigurationTest, MissingKeysAreNamedBesideTheirSection) {
  LogCapture log;
  MakeCar("[GENERAL]\nName=Test\nMass=1200\nCGHeight=0.3\nCGRearRange=0.5\nInertia=(1, 2, 3)\n"
          "[BRAKE_FRONT]\nbrakeTorque=3000\n");
  Run(0.05f);
  // One section can log both lines: Ok for being there, and a list of the keys it lacks. The label
  // uses the Name from the file.
  EXPECT_TRUE(log.Contains("_Car-Test [GENERAL] Ok! "));
  EXPECT_TRUE(log.Contains("_Car-Test [GENERAL] missing, defaults kept: CGRightRange"));
  // The only key of this section is present, so it must not be listed.
  EXPECT_FALSE(log.Contains("[BRAKE_FRONT] missing"));
  EXPECT_TRUE(log.Contains("[BRAKE_REAR] missing, defaults kept: brakeTorque"));
  EXPECT_TRUE(log.Contains("[ENGINE] missing, defaults kept: useSimpleEngine, torqueCurve,"));
  // The list goes from a10 straight to b6, because kTyre holds a111 to a13 and b0 to b5.
  EXPECT_TRUE(log.Contains("[PACEJKA] missing, defaults kept: a5, a6, a7, a8, a9, a10, b6"));
}
