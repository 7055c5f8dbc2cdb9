/*
 * Checks how tuning records are put onto a car in timed steps, and what each leaves on the car.
 * The fixture builds a car with its controller, assistants and four wheel parts; a stock record
 * asks for its own set-up, while other set-ups are requested by flag. The tests then advance the
 * clock with Run and look just before and just after each step. The Run calls of a test add up, so
 * changing one length shifts every later check in it. Captured log lines show which field of a bad
 * record was named.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/configs/CarConfiguration.h"
#include "game/cars/mechanics/Car_BrakeAssistant.h"
#include "game/cars/mechanics/Car_LaunchController.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/HajwalahCarPerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/cars/profiles/TuningRanges.h"
#include "game/cars/body/LeftWheelComponent.h"
#include "game/cars/body/RightWheelComponent.h"
#include "game/online/Network_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {

// BrakeBais and ClutchCapacity are left at their defaults, 0.4 and 0, on purpose: the tests watch
// the set-up fill them in.
StockPerformanceProfile StockRecord() {
  StockPerformanceProfile p;
  p.isLaunchControlEnable = true;
  p.CarWeight = p.Weight = 1400;
  p.HorsePower = 300;
  p.Torque = 400;
  p.RPM = 8000;
  p.PowerRPM = 6500;
  p.TorqueRPM = 4500;
  p.TorqueScale = 1;
  p.CGHeight = 0.35f;
  p.CGRearWeight = 0.5f;
  p.Drive = Drive::RWD;
  p.AWDSplit = 0.85f;
  p.InertiaX = 2200;
  p.InertiaY = 2500;
  p.InertiaZ = 550;
  p.GearRatios = {-3.3f, 3.5f, 2.1f, 1.5f, 1.15f, 0.92f, 0.78f};
  p.FinalDriveRatio = 3.9f;
  p.DifferentialPower = 0.5f;
  p.DifferentialCoast = 0.3f;
  p.FrontWheelsMass = p.RearWheelsMass = 20;
  p.Ackerman = 1.2f;
  p.FrontWheelsRadius = p.RearWheelsRadius = 0.33f;
  p.RideFrontSprings = 60000;
  p.RideRearSprings = 55000;
  p.RideFrontHeight = p.RideRearHeight = 0.12f;
  p.FrontWheelsBrakes = 4500;
  p.RearWheelsBrakes = 2500;
  p.FrontWheelsGrip = p.RearWheelsGrip = 1;
  p.SteerAngle = 35;
  return p;
}

// CarWeight is left out here, because applying the record must fill it from Weight.
DriftPerformanceProfile DriftRecord() {
  DriftPerformanceProfile p;
  p.Weight = 1300;
  p.HorsePower = 350;
  p.Torque = 420;
  p.RPM = 8000;
  p.PowerRPM = 6800;
  p.TorqueRPM = 5000;
  p.TorqueScale = 1;
  p.Drive = Drive::RWD;
  p.AWDSplit = 1;
  p.GearRatios = {-3.0f, 3.2f, 2.0f, 1.4f, 1.0f};
  p.FinalDriveRatio = 4.3f;
  p.FrontWheelsMass = p.RearWheelsMass = 18;
  p.FrontWheelsRadius = p.RearWheelsRadius = 0.32f;
  p.FrontWheelsToe = 0.5f;
  p.RideFrontSprings = p.RideRearSprings = 70000;
  p.RideFrontHeight = p.RideRearHeight = 0.1f;
  p.FrontWheelsGrip = 1.1f;
  p.RearWheelsGrip = 0.9f;
  p.SteerAngle = 55;
  p.WheelsPositionOffset = 0.05f;
  return p;
}

// A car without wheels or config files: enough for the records' timed steps.
class TuningRecordsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Starts before any car exists, so messages from the first step on are caught.
    log = std::make_unique<LogCapture>();
  }
  // The members point at the car made last, so a test with two cars must keep the first one's
  // pointers itself. Without a stock record, the stock member is not touched.
  GameObject* MakeCar(bool withStock = true) {
    GameObject* o = GameObject::Create("Car");
    o->AddComponent<RigidBody>();
    profile = o->AddComponent<Car_Profile>();
    profile->CarBrand = "Test";
    profile->CarName = "Coupe";
    car = o->AddComponent<Car>();
    hub = o->AddComponent<CarController>();
    hub->AiInput = true;
    config = o->AddComponent<CarConfiguration>();
    brakes = o->AddComponent<Car_BrakeAssistant>();
    nitrous = o->AddComponent<Car_Nitrous>();
    launch = o->AddComponent<Car_LaunchController>();
    // The first letter gives front or rear, the second right or left, so R means rear in first
    // place and right in second. FR stands at (0.8, 0.3, 1.3) and RL at (-0.8, 0.3, -1.3).
    for (const char* side : {"FR", "RR", "FL", "RL"}) {
      GameObject* part = GameObject::Create(side);
      part->transform()->SetParent(o->transform(), false);
      const bool right = side[1] == 'R';
      part->transform()->SetLocalPosition(glm::vec3(right ? 0.8f : -0.8f, 0.3f, side[0] == 'F' ? 1.3f : -1.3f));
      if (right) part->AddComponent<RightWheelComponent>();
      else part->AddComponent<LeftWheelComponent>();
    }
    if (withStock) {
      stock = o->AddComponent<NewStockPerformanceData>();
      // Filled in before any frame runs, so the record's own timed steps already see these values.
      stock->stockPerformanceProfile = StockRecord();
    }
    return o;
  }
  float PartX(GameObject* o, const char* part) const { return o->transform()->Find(part)->localPosition().x; }

  std::unique_ptr<LogCapture> log;
  Car_Profile* profile = nullptr;
  Car* car = nullptr;
  CarController* hub = nullptr;
  CarConfiguration* config = nullptr;
  Car_BrakeAssistant* brakes = nullptr;
  Car_LaunchController* launch = nullptr;
  Car_Nitrous* nitrous = nullptr;
  NewStockPerformanceData* stock = nullptr;
};

}  // namespace

// On a player's car the record raises its request 0.5 s after creation. The racing set follows by
// 0.7 s, the values 1 s after the request, at 1.5 s, and launch control is then switched off and
// on again.
TEST_F(TuningRecordsTest, StockTimelineOnThePlayersCar) {
  GameObject* o = MakeCar();
  // Taken before any frame, to show later that the values have not been applied too soon.
  const float limit = car->limitRPM;
  Run(0.45f);
  EXPECT_FALSE(stock->SetupStockCarPerformanceNow);
  EXPECT_EQ(stock->stockPerformanceProfile.BrakeBais, 0.4f) << "no request before 0.5 s";
  // 0.55 s in total. The brake bias is written into the record with the request, long before the
  // car itself gets it.
  Run(0.1f);
  EXPECT_EQ(stock->stockPerformanceProfile.BrakeBais, NewStockPerformanceData::kBrakeBias);
  Run(0.15f);  // 0.7 s: switched to the racing set
  EXPECT_EQ(config->CarType, "Racing");
  EXPECT_EQ(config->sTireFront, "FSRFront 2");
  EXPECT_EQ(config->sTireRear, "FSRRear 2");
  EXPECT_TRUE(profile->isRaceCar);
  EXPECT_FLOAT_EQ(brakes->BrakingDragFactor, 0.00025f);
  EXPECT_GT(nitrous->TotalNewHorsePower, 0) << "nitrous has re-read the specs";
  EXPECT_EQ(car->limitRPM, limit) << "values wait for 1 s after the request";
  Run(0.85f);  // 1.55 s: applied, handed to launch control
  EXPECT_EQ(car->limitRPM, 8000);
  EXPECT_EQ(car->shiftUpRPM, 7250);
  EXPECT_EQ(car->shiftDownRPM, 6850);
  EXPECT_EQ(car->autoClutchRPM, 6650);
  // One and a half times the record's torque: 1.5 x 400 = 600. The same figure is written back
  // into the record.
  EXPECT_NEAR(car->clutchTorqueCapacity, 600, 0.01f);
  EXPECT_NEAR(stock->stockPerformanceProfile.ClutchCapacity, 600, 0.01f);
  EXPECT_EQ(car->brakeBias, NewStockPerformanceData::kBrakeBias);
  EXPECT_EQ(o->GetComponent<RigidBody>()->mass, 1400);
  EXPECT_EQ(car->gearRatios, StockRecord().GearRatios);
  EXPECT_EQ(car->wheelsFront.maxSteer, 35);
  EXPECT_EQ(stock->ActiveFinalGearRatio, 3.9f);
  EXPECT_TRUE(stock->CarStockPerformanceData_Retrived);
  // Both requests are raised together at the hand-over: launch control first goes off and then
  // comes back with the new set-up.
  EXPECT_TRUE(launch->LaunchController_Disable);
  EXPECT_TRUE(launch->LaunchController_Active);
  // 1.95 s in total, 0.45 s after the hand-over, so the switch-off is past and the switch-on is
  // still to come.
  Run(0.4f);
  EXPECT_FALSE(launch->enabled()) << "off 0.35 s after the hand-over";
  // 2.65 s in total, 1.15 s after the hand-over.
  Run(0.7f);
  EXPECT_TRUE(launch->enabled()) << "on again 1 s after it, with a set-up";
  EXPECT_EQ(launch->SetupIndx, 1) << "the set-up has been taken";
}

// Every role gets the record's values, but only some reach the hand-over to launch control. The
// checks fall at 0.75, 1.55, 3.05 and 6.05 s, so a hand-over at 1.5 s shows in the second and one
// at 5.5 s only in the last. On the online map launch control is therefore still untouched at 3 s.
TEST_F(TuningRecordsTest, StockTimelineByRole) {
  struct Case {
    const char* name;
    bool isAi, isClone, masters, driftPresent, launchAllowed;
    float handoverAt;  // 0: never
    bool launchOnAt3;
  } cases[] = {
      {"player", false, false, false, false, true, 1.5f, true},
      {"player on the online map", false, false, true, false, true, 5.5f, true},
      {"launch control not allowed", false, false, false, false, false, 1.5f, false},
      {"drift build present", false, false, false, true, true, 0, true},
      {"ai", true, false, false, false, true, 0, true},
  };
  for (const Case& c : cases) {
    GameObject* masters = nullptr;
    if (c.masters) {
      // The two masters together make this the online map. They must be there before the car and
      // gone before the next row.
      masters = GameObject::Create("Masters");
      masters->AddComponent<Gameplay_Master>();
      masters->AddComponent<Network_Master>();
    }
    GameObject* o = MakeCar();
    profile->isAi = c.isAi;
    profile->isPlayer = !c.isAi;
    stock->stockPerformanceProfile.isLaunchControlEnable = c.launchAllowed;
    // The drift record is switched off and still prevents the hand-over: its presence is what
    // counts.
    if (c.driftPresent) o->AddComponent<DriftingCar_PerformanceData>()->SetEnabled(false);
    Run(0.75f);
    EXPECT_FLOAT_EQ(brakes->BrakingDragFactor, c.isAi ? 0.0075f : 0.00025f) << c.name;
    Run(0.8f);
    EXPECT_EQ(car->limitRPM, 8000) << c.name;
    // Only a hand-over due at 1.5 s may have happened by 1.55 s; the online one must still be
    // waiting.
    EXPECT_EQ(stock->CarStockPerformanceData_Retrived, c.handoverAt == 1.5f) << c.name;
    Run(1.5f);
    EXPECT_EQ(launch->enabled(), c.launchOnAt3) << c.name;
    Run(3.0f);
    EXPECT_EQ(stock->CarStockPerformanceData_Retrived, c.handoverAt > 0) << c.name;
    if (c.handoverAt > 0) {
      EXPECT_EQ(launch->LaunchController_Active, c.launchAllowed) << c.name;
    }
    Destroy(o);
    if (masters) Destroy(masters);
    Run(0.02f);
  }
}

// A clone never raises the request itself, so 2 s change nothing. Asked by hand, it takes the
// values after the usual 1 s, but even 6.1 s after the request there is neither a hand-over nor a
// pending reset of the wheel parts.
TEST_F(TuningRecordsTest, ACloneAppliesOnlyOnRequest) {
  MakeCar();
  profile->isClone = true;
  profile->isPlayer = false;
  const float limit = car->limitRPM;
  Run(2.0f);
  EXPECT_EQ(car->limitRPM, limit);
  stock->SetupStockCarPerformanceNow = true;
  Run(1.1f);
  EXPECT_EQ(car->limitRPM, 8000);
  Run(5.0f);
  EXPECT_FALSE(stock->CarStockPerformanceData_Retrived);
  EXPECT_FALSE(stock->Reset_Right_Left_WheelsComponents_Now);
}

// Each car works on its own copy of the record. The set-up writes brake bias and clutch capacity
// into that copy, and the shared template must keep 0.4 and 0, or the next car would start from
// another car's results.
TEST_F(TuningRecordsTest, ABuildTemplateSharedByCarsKeepsItsDesignerValues) {
  const StockPerformanceProfile buildTemplate = StockRecord();
  MakeCar();
  // Kept here because the second MakeCar overwrites the members.
  NewStockPerformanceData* first = stock;
  Car* firstCar = car;
  MakeCar();
  first->stockPerformanceProfile = buildTemplate;
  stock->stockPerformanceProfile = buildTemplate;
  Run(1.6f);
  for (Car* c : {firstCar, car}) EXPECT_EQ(c->brakeBias, NewStockPerformanceData::kBrakeBias);
  EXPECT_EQ(buildTemplate.BrakeBais, 0.4f);
  EXPECT_EQ(buildTemplate.ClutchCapacity, 0);
  // Changes the car after the set-up: if car and record shared one list of ratios, the 9 would
  // show up in the record.
  firstCar->gearRatios[1] = 9;
  EXPECT_EQ(first->stockPerformanceProfile.GearRatios[1], 3.5f) << "the car's gearbox is its own";
}

// Single bad fields are repaired and the rest of the record is still applied, whereas a gearbox
// with too few ratios stops the whole record. Each message starts with brand and name, then record
// and field.
TEST_F(TuningRecordsTest, ABadRecordIsClampedOrRefusedWithTheCarAndFieldNamed) {
  MakeCar();
  StockPerformanceProfile& p = stock->stockPerformanceProfile;
  p.Weight = 0;
  p.FrontWheelsGrip = std::numeric_limits<float>::quiet_NaN();
  p.SteerAngle = 0;
  // A number that is no member of the enumeration; the car ends up with rear-wheel drive.
  p.Drive = static_cast<Drive>(7);
  p.RearWheelsRadius = std::numeric_limits<float>::infinity();
  Run(1.6f);
  for (const char* field : {"StockPerformanceProfile.Weight", "StockPerformanceProfile.FrontWheelsGrip",
                            "StockPerformanceProfile.SteerAngle", "StockPerformanceProfile.Drive",
                            "StockPerformanceProfile.RearWheelsRadius"})
    EXPECT_TRUE(log->Contains(std::string("Test/Coupe: ") + field)) << field;
  // The mass comes from Weight and not from CarWeight, which is still 1400 here. Zero is raised to
  // the lowest allowed 300, just as a steering angle of 0 is raised to 5.
  EXPECT_EQ(profile->gameObject()->GetComponent<RigidBody>()->mass, 300);
  EXPECT_EQ(car->wheelsFront.maxSteer, 5);
  EXPECT_EQ(car->drive, Drive::RWD);
  EXPECT_TRUE(std::isfinite(car->wheelsFront.grip) && car->wheelsFront.grip > 0);
  EXPECT_EQ(car->wheelsRear.radius, 0.15f) << "a non-finite value takes the initial, then its range";

  MakeCar();
  // Remembered before the set-up, as the refused record must leave exactly these ratios in place.
  const std::vector<float> ratios = car->gearRatios;
  stock->stockPerformanceProfile.GearRatios = {-3.0f};
  Run(1.6f);
  EXPECT_TRUE(log->Contains("Test/Coupe: StockPerformanceProfile.GearRatios holds 1 ratios"));
  EXPECT_EQ(car->gearRatios, ratios);
  EXPECT_NE(car->maxHP, 300) << "a refused record is not applied at all";
}

// A number added to one of these records without a range of its own turns up in the list and fails
// here. Without a range, a bad value in it would reach the car unclamped.
TEST_F(TuningRecordsTest, EveryNumberOfEveryRecordHasARange) {
  EXPECT_TRUE(TuningRanges::Unranged<StockPerformanceProfile>().empty());
  EXPECT_TRUE(TuningRanges::Unranged<DriftPerformanceProfile>().empty());
  EXPECT_TRUE(TuningRanges::Unranged<HajwalahCarPerformanceData>().empty());
}

// The radius is that of a ring under even pressure, 2/3 x (R^3 - r^3) / (R^2 - r^2): for 0.08 and
// 0.14 that is 2/3 x 0.002232 / 0.0132 = 0.1127, a little over the plain mean of 0.11. Swapping
// the radii changes nothing, and equal ones give 0 where the formula would divide 0 by 0.
TEST_F(TuningRecordsTest, ClutchCapacityFromTheMeanRadius) {
  EXPECT_NEAR(NewStockPerformanceData::MeanEffectiveRadius(0.08f, 0.14f), 0.1127f, 1e-4f);
  EXPECT_EQ(NewStockPerformanceData::MeanEffectiveRadius(0.14f, 0.08f),
            NewStockPerformanceData::MeanEffectiveRadius(0.08f, 0.14f));
  EXPECT_EQ(NewStockPerformanceData::MeanEffectiveRadius(0.1f, 0.1f), 0);
  // Without friction no force is enough, so the answer is infinity.
  EXPECT_TRUE(std::isinf(NewStockPerformanceData::RequiredNormalForce(600, 0, 0.11f, 2)));
  for (float torque : {100.0f, 400.0f, 720.0f})
    EXPECT_NEAR(NewStockPerformanceData::ClutchTorqueCapacity(torque), 1.5f * torque, 1e-3f * torque) << torque;
}

// The drift record is asked for by flag at 0.1 s. Its tyres and role change 0.4 s after that, its
// values after 1 s. Some settings must stay as the car had them, so they are noted first.
TEST_F(TuningRecordsTest, DriftTimeline) {
  GameObject* o = MakeCar(false);
  profile->isAi = true;
  auto* drift = o->AddComponent<DriftingCar_PerformanceData>();
  drift->driftPerformanceProfile = DriftRecord();
  const std::vector<float> ratios = car->gearRatios;
  const float autoClutch = car->autoClutchRPM, bias = car->brakeBias, boost = car->turboMaxBoost;
  Run(0.1f);
  drift->SetupDriftCarPerformanceNow = true;
  Run(0.3f);
  EXPECT_NE(config->CarType, "Drifting");
  Run(0.1f);  // 0.4 s after the request
  EXPECT_EQ(config->CarType, "Drifting");
  EXPECT_EQ(config->sTireFront, "DriftTyreFront");
  EXPECT_EQ(config->sTireRear, "DriftTyreRear");
  EXPECT_TRUE(profile->isDriftCar && !profile->isRaceCar);
  EXPECT_FLOAT_EQ(brakes->BrakingDragFactor, 0.0075f) << "an AI car's role fixes it every frame";
  EXPECT_TRUE(brakes->isDrifting);
  EXPECT_FALSE(launch->enabled());
  // Read after the change of role but before the values are applied, so the shift measured below
  // comes from the application alone.
  const float right = PartX(o, "FR"), left = PartX(o, "FL");
  Run(0.65f);
  EXPECT_EQ(car->limitRPM, 8000);
  EXPECT_EQ(car->shiftUpRPM, 6750);
  EXPECT_EQ(car->shiftDownRPM, 6000);
  EXPECT_EQ(car->autoClutchRPM, autoClutch);
  EXPECT_EQ(car->gearRatios, ratios) << "without the drift gearbox the config's ratios stay";
  EXPECT_EQ(car->wheelsFront.toe, 0.5f);
  EXPECT_EQ(car->brakeBias, bias);
  EXPECT_EQ(car->turboMaxBoost, boost);
  EXPECT_EQ(drift->driftPerformanceProfile.CarWeight, 1300);
  // Both sides move outwards by the offset of 0.05: right parts to larger x, left parts to
  // smaller.
  EXPECT_FLOAT_EQ(PartX(o, "FR"), right + 0.05f);
  EXPECT_FLOAT_EQ(PartX(o, "FL"), left - 0.05f);
  // A second application moves the parts again, and the drift gearbox when asked for.
  drift->driftPerformanceProfile.useDriftGearbox = true;
  // The offset is added to where the part stands now, so a second application puts it 0.1 from the
  // start.
  drift->SetupDriftCarPerformanceNow = true;
  Run(1.1f);
  EXPECT_FLOAT_EQ(PartX(o, "FR"), right + 0.1f);
  EXPECT_EQ(car->gearRatios, DriftRecord().GearRatios);
}

// The drift record moves the right rear part from 0.8 to 0.85; a later stock set-up must bring it
// back to 0.8 and not merely stop moving it.
TEST_F(TuningRecordsTest, StockRecordPutsTheWheelPartsBack) {
  GameObject* o = MakeCar();
  auto* drift = o->AddComponent<DriftingCar_PerformanceData>();
  drift->driftPerformanceProfile = DriftRecord();
  drift->SetupDriftCarPerformanceNow = true;
  Run(1.1f);
  ASSERT_FLOAT_EQ(PartX(o, "RR"), 0.85f);
  // The drift record and the drift role are both removed before the stock set-up is asked for, so
  // the car no longer counts as a drift build.
  Destroy(drift);
  profile->isDriftCar = false;
  stock->SetupStockCarPerformanceNow = true;
  Run(1.1f);
  EXPECT_FLOAT_EQ(PartX(o, "RR"), 0.8f);
  EXPECT_FLOAT_EQ(PartX(o, "RL"), -0.8f);
}

// Unlike the other two, this record adds to some of the car's values instead of replacing them, so
// the starting values are set by hand. The first application comes unasked 0.2 s after creation,
// the second by request.
TEST_F(TuningRecordsTest, FlatRecordAddsToTheCar) {
  GameObject* o = MakeCar(false);
  car->engineInertia = 0.3f;
  car->clutchTorqueCapacity = 500;
  car->wheelsFront.mass = 20;
  car->wheelsRear.toe = 1;
  auto* flat = o->AddComponent<HajwalahCarPerformanceData>();
  flat->Weight = 1200;
  flat->HorsePower = 450;
  flat->Torque = 550;
  flat->RPM = 9000;
  flat->PowerRPM = 8000;
  flat->TorqueRPM = 6000;
  flat->TorqueScale = 1;
  flat->GearRatios = {-3.0f, 3.0f, 2.0f, 1.5f};
  flat->FinalDriveRatio = 4;
  flat->FrontWheelsMassFactor = 1;
  flat->RearWheelsMassFactor = 1.5f;
  flat->FrontWheelsRadius = flat->RearWheelsRadius = 0.3f;
  flat->RideFrontSprings = flat->RideRearSprings = 50000;
  flat->FrontWheelsGrip = flat->RearWheelsGrip = 1;
  flat->isCustomWheelsBump = true;
  flat->SlowBump = 3000;
  Run(0.15f);
  EXPECT_NE(car->limitRPM, 9000) << "0.2 s after creation";
  Run(0.1f);
  EXPECT_FLOAT_EQ(flat->EngineInertia, 0.2f);
  // One application adds 0.25 to the inertia, from 0.3 to 0.55; the clutch likewise gains 200 on
  // its 500.
  EXPECT_FLOAT_EQ(car->engineInertia, 0.55f);
  EXPECT_FLOAT_EQ(car->clutchTorqueCapacity, 700);
  EXPECT_EQ(car->shiftUpRPM, 6500);
  EXPECT_EQ(car->shiftDownRPM, 5000);
  // A mass factor of 1 leaves the front wheels at their 20.
  EXPECT_EQ(car->wheelsFront.mass, 20);
  // Toe is replaced and not added to: the 1 set above is gone.
  EXPECT_EQ(car->wheelsRear.toe, 0);
  EXPECT_EQ(car->wheelsRear.slowBump, 3000);
  // The flag is used up by the first application. That is why the bump of 100 set below survives
  // the second one, while the inertia grows again to 0.8.
  EXPECT_FALSE(flat->isCustomWheelsBump);
  car->wheelsRear.slowBump = 100;
  flat->SetupStockCarPerformanceNow = true;
  Run(0.25f);
  EXPECT_FLOAT_EQ(car->engineInertia, 0.8f) << "a repeat compounds";
  EXPECT_EQ(car->wheelsRear.slowBump, 100) << "the bump rates are imposed once";
}
