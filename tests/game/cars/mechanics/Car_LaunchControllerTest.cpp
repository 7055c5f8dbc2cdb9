/*
 * Checks how Car_LaunchController retunes a car for a launch, a drift launch and a burnout, and
 * how the record's values come back afterwards. SetUp writes the same numbers into the stock
 * record and the car, HandOver raises the flags that let the controller set itself up, and Drive
 * plays one frame of speed, pedals and rear slip. The launch tests hand over first and wait for
 * the ready flags before they drive, then read the outcome from the car's fields.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/cars/mechanics/Car_BrakeAssistant.h"
#include "game/cars/mechanics/Car_LaunchController.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {

// Because this is not 1, a restore to a neutral factor would fail. The plain launch gives 1.3 x
// 1.1 = 1.43 and the drift launch 1.3 x 1.65 = 2.145.
constexpr float kRecordTorqueScale = 1.3f;

// A car with four wheels and no body: it keeps the speed and slip a test gives it. Its tuning
// is as the stock record's application left it.
class CarLaunchControllerTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    controls = GameObject::Create("Controls")->AddComponent<General_Controllers_Master>();
    GameObject* o = GameObject::Create("Player");
    o->AddComponent<Car_Profile>();
    car = o->AddComponent<Car>();
    for (const char* name : {"FL", "FR", "RL", "RR"}) {
      GameObject* mount = GameObject::Create(name);
      mount->transform()->SetParent(o->transform(), false);
      GameObject* model = GameObject::Create("Model");
      model->transform()->SetParent(mount->transform(), false);
      car->wheelModel.push_back(model);
    }
    hub = o->AddComponent<CarController>();
    hub->disableInput = true;
    stock = o->AddComponent<NewStockPerformanceData>();
    // The record component stays disabled and serves only as a holder of values; HandOver raises
    // its retrieved flag by hand.
    stock->SetEnabled(false);
    StockPerformanceProfile& r = stock->stockPerformanceProfile;
    r.ClutchCapacity = 600;
    r.BrakeBais = 0.275f;
    r.BrakePressure = 0.85f;
    r.FrontWheelsBrakes = 3000;
    r.Ackerman = 1.2f;
    r.FrontWheelsGrip = 1.05f;
    r.RearWheelsGrip = 1.0f;
    r.RideRearAntirollsK = 15000;
    r.AWDSplit = 0.5f;
    r.TorqueScale = kRecordTorqueScale;
    brakes = o->AddComponent<Car_BrakeAssistant>();
    launch = o->AddComponent<Car_LaunchController>();
    // Runs a few frames before the car's values are written, so whatever start-up puts in these
    // fields is overwritten below.
    Run(0.05f);
    car->torqueScale = kRecordTorqueScale;
    car->clutchTorqueCapacity = r.ClutchCapacity;
    car->wheelsFront.grip = r.FrontWheelsGrip;
    car->wheelsRear.grip = r.RearWheelsGrip;
    car->wheelsRear.antirollK = r.RideRearAntirollsK;
    car->awdSplit = r.AWDSplit;
    car->inertia = glm::vec3(6350, 11500, 1200);
    car->engineInertia = 0.3f;
  }
  // Both flags are needed: Setup alone stays pending until the record reports that it was
  // retrieved. The short run lets the controller act on them.
  void HandOver() {
    stock->CarStockPerformanceData_Retrived = true;
    launch->Setup = true;
    Run(0.05f);
  }
  // Plays exactly one frame. The inputs stay on the hub and car afterwards, so a following Run
  // continues with them. The default rear slip stands for spinning wheels; a test passes 0.1 for
  // wheels that grip.
  void Drive(float speed, float throttle, float brake = 0, float handbrake = 0, float rearSlip = 0.5f) {
    car->Speed = speed;
    hub->throttleInput = throttle;
    hub->_BrakeAxis = brake;
    hub->_HandbrakeAxis = handbrake;
    // Indices 2 and 3 are RL and RR, following the order in which SetUp adds the wheel models.
    car->wheels[2]->slipRatio = car->wheels[3]->slipRatio = rearSlip;
    engine->Step(1.0f / 60.0f);
  }
  // Compares exactly, so the saved values themselves have to be written back; dividing a boost out
  // again could miss by a rounding error.
  void ExpectRestored() const {
    EXPECT_EQ(car->torqueScale, kRecordTorqueScale);
    EXPECT_EQ(car->inertia.y, 11500.0f);
    EXPECT_EQ(car->clutchTorqueCapacity, 600.0f);
    EXPECT_EQ(car->wheelsFront.grip, 1.05f);
    EXPECT_EQ(car->wheelsRear.grip, 1.0f);
    EXPECT_EQ(car->wheelsRear.antirollK, 15000.0f);
    EXPECT_EQ(car->awdSplit, 0.5f);
  }

  General_Controllers_Master* controls = nullptr;
  Car* car = nullptr;
  CarController* hub = nullptr;
  NewStockPerformanceData* stock = nullptr;
  Car_BrakeAssistant* brakes = nullptr;
  Car_LaunchController* launch = nullptr;
};

TEST_F(CarLaunchControllerTest, ArmsReadyAfterASecondAndDriftReadyFourLater) {
  launch->Setup = true;
  Run(0.1f);
  EXPECT_TRUE(launch->Setup);  // waits for the record's hand-over
  HandOver();
  EXPECT_EQ(launch->SetupIndx, 1);
  EXPECT_TRUE(launch->LaunchController_Active);
  // HandOver has already used 0.05 s, so the checks fall at about 0.95 s, 1.05 s and 5.05 s after
  // it.
  Run(0.9f);
  EXPECT_FALSE(launch->LaunchController_Ready);
  Run(0.1f);
  EXPECT_TRUE(launch->LaunchController_Ready);
  EXPECT_FALSE(launch->LaunchController_Drift_Ready);
  Run(4.0f);
  EXPECT_TRUE(launch->LaunchController_Drift_Ready);
}

TEST_F(CarLaunchControllerTest, AStandingStartBoostsUntilLiftOffOrSixtyAndRestoresTheRecord) {
  struct Case {
    bool tcs;
    float torque;
  };
  // The boost switches TCS off in both rows, but only the car that had no TCS gets the extra
  // torque: 1.43 against an unchanged 1.3.
  for (Case c : {Case{false, kRecordTorqueScale * 1.1f}, Case{true, kRecordTorqueScale}}) {
    SCOPED_TRACE(c.tcs ? "with TCS" : "without TCS");
    stock->stockPerformanceProfile.TCS = c.tcs;
    car->TCS = c.tcs;
    // On the second pass the controller is already set up, so it is asked to activate again and
    // take in the changed TCS setting.
    launch->ReActivate = launch->SetupIndx == 1;
    if (launch->SetupIndx == 0) launch->Setup = true;
    HandOver();
    Run(1.1f);
    Drive(10, 1);
    EXPECT_FALSE(car->TCS);
    EXPECT_FLOAT_EQ(car->torqueScale, c.torque);
    // Inertia and clutch scale from the record: 1.35 x 11500 = 15525, 0.875 x 0.3 = 0.2625 and
    // 0.875 x 600 = 525. Grip and the AWD split below are fixed figures instead.
    EXPECT_FLOAT_EQ(car->inertia.y, 1.35f * 11500.0f);
    EXPECT_FLOAT_EQ(car->engineInertia, 0.875f * 0.3f);
    EXPECT_FLOAT_EQ(car->clutchTorqueCapacity, 0.875f * 600.0f);
    EXPECT_EQ(car->wheelsFront.grip, 1.25f);
    EXPECT_EQ(car->wheelsRear.grip, 1.2f);
    EXPECT_EQ(car->awdSplit, 0.8f);
    Drive(30, 0);  // lifting off below 60
    ExpectRestored();
    EXPECT_EQ(car->TCS, c.tcs);
    Drive(30, 1);
    EXPECT_FLOAT_EQ(car->torqueScale, c.torque);
    Drive(65, 1, 0, 0, 0.1f);  // past 60 with the rear wheels gripping
    ExpectRestored();
    EXPECT_EQ(launch->MoveIndx, 1);
    Drive(40, 1);  // back under 60 with throttle: boosted again
    EXPECT_FLOAT_EQ(car->torqueScale, c.torque);
    Drive(40, 0);
    ExpectRestored();
  }
}

TEST_F(CarLaunchControllerTest, AHandbrakeAtSpeedStartsADriftLaunchThatAFullBrakeEnds) {
  HandOver();
  Run(5.1f);
  // Read before the drift starts, since the drift multiplies the live factor by four and the end
  // has to return to this value.
  const float baseDrag = brakes->BaseBrakingDragFactor;
  Drive(70, 1, 0, 1);
  EXPECT_TRUE(launch->LaunchController_Drift_Active);
  EXPECT_FALSE(launch->LaunchController_Ready);
  EXPECT_TRUE(brakes->isDrifting);
  EXPECT_FLOAT_EQ(brakes->BrakingDragFactor, 4.0f * baseDrag);
  EXPECT_FLOAT_EQ(car->torqueScale, kRecordTorqueScale * 1.65f);
  EXPECT_FLOAT_EQ(car->clutchTorqueCapacity, 0.65f * 600.0f);
  EXPECT_EQ(car->wheelsFront.ackerman, 1.75f);
  EXPECT_EQ(car->wheelsRear.grip, 1.1f);
  // Full brake without throttle ends the drift launch and makes the controller ready again at
  // once, without another wait.
  Drive(70, 0, 1);
  EXPECT_FALSE(launch->LaunchController_Drift_Active);
  EXPECT_FALSE(brakes->isDrifting);
  EXPECT_EQ(brakes->BrakingDragFactor, baseDrag);
  EXPECT_TRUE(launch->LaunchController_Ready);
  EXPECT_EQ(car->wheelsRear.grip, 1.1f);  // ending restores nothing; the next restore does
  // With no launch running, the disable request is what triggers the restore that the drift's end
  // left undone.
  launch->LaunchController_Disable = true;
  Drive(70, 0);
  ExpectRestored();
}

TEST_F(CarLaunchControllerTest, ThrottleAndBrakeAtAStandstillBurnOutUntilEitherIsLetGo) {
  HandOver();
  // The pedals are given twice, here to the controls master and through Drive to the hub, and both
  // are let go of below.
  controls->_Throttle = controls->_Brake = 1.0f;
  Drive(2, 1, 1);
  EXPECT_TRUE(launch->isBurnout);
  // Burnout values are fixed and not scaled from the record. Front brake torque goes from 3000 to
  // 500000 while rear grip falls from 1.0 to 0.4.
  EXPECT_EQ(car->torqueScale, 2.0f);
  EXPECT_EQ(car->brakeBias, 0.0f);
  EXPECT_EQ(car->brakePressure, 1000.0f);
  EXPECT_EQ(car->wheelsFront.brakeTq, 500000.0f);
  EXPECT_EQ(car->wheelsRear.grip, 0.4f);
  controls->_Brake = 0.0f;
  Drive(2, 1);
  EXPECT_FALSE(launch->isBurnout);
  EXPECT_EQ(car->torqueScale, kRecordTorqueScale);
  EXPECT_EQ(car->brakeBias, 0.275f);
  EXPECT_EQ(car->brakePressure, 0.85f);
  EXPECT_EQ(car->wheelsFront.brakeTq, 3000.0f);
  EXPECT_EQ(car->wheelsRear.grip, 1.0f);
}

// A hand-over in the middle of a burnout keeps the record's torque, not the burnout's.
TEST_F(CarLaunchControllerTest, AHandOverDuringABurnoutRestoresTheRecordsTorque) {
  HandOver();
  controls->_Throttle = controls->_Brake = 1.0f;
  Drive(2, 1, 1);
  ASSERT_EQ(car->torqueScale, 2.0f);
  // The controller is made to set up again while the car holds 2.0. Saving that live value would
  // give 2.0 back at the release in place of 1.3.
  launch->ReActivate = true;
  Drive(2, 1, 1);
  controls->_Brake = 0.0f;
  Drive(2, 1);
  EXPECT_FALSE(launch->isBurnout);
  EXPECT_EQ(car->torqueScale, kRecordTorqueScale);
}

// The hand-over raises the disable request before anything is saved: it must not write zeros.
TEST_F(CarLaunchControllerTest, ADisableBeforeTheSetUpLeavesTheCarAlone) {
  // There is no HandOver in this test, so nothing has been saved yet. The request still has to be
  // consumed, and engine inertia is checked separately because ExpectRestored does not cover it.
  launch->LaunchController_Disable = true;
  Drive(0, 0);
  EXPECT_FALSE(launch->LaunchController_Disable);
  ExpectRestored();
  EXPECT_EQ(car->engineInertia, 0.3f);
}

}  // namespace
