/*
 * Drives a complete car through the engine's own time steps and judges its behaviour by broad
 * physical limits. Spawn provides the car, its hub and its body; Drive then sets throttle, brake,
 * steering and handbrake, and Run advances the simulation while those inputs stay in force. Most
 * limits are ranges, since the results come from tyres, springs and driveline acting together.
 * Tests that compare two setups destroy the first car before spawning the next, and the comparison
 * is made after both passes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/configs/ConfigsFilesMaster.h"
#include "game/cars/physics/Car.h"
#include "game/cars/configs/CarConfiguration.h"
#include "game/cars/physics/CarController.h"
#include "game/shell/controls/General_Controllers_Master.h"
#include "tests/support/CarOnFlatGroundFixture.h"

using namespace velmora;

namespace {

// Adds nothing to the shared fixture; it gives these tests their suite name and serves as the base
// for the ground test below.
class CarSimulationTest : public CarOnFlatGroundFixture {};

}  // namespace

TEST_F(CarSimulationTest, SettlesOnItsSprings) {
  Spawn();
  Drive(0, 0, 0, 1);
  Run(3.0f);
  ASSERT_TRUE(Finite());
  // The warning would mean that the tyres run without usable coefficients, and the rest of the
  // test would say little.
  EXPECT_FALSE(WarnedNoGrip());
  EXPECT_LT(glm::length(body->velocity()), 0.05f);
  for (const auto& w : car->wheels) {
    EXPECT_TRUE(w->onGround) << w->name;
    // Compression runs from 0, fully extended, to 1, fully compressed. These limits keep each
    // spring clear of both ends of its travel.
    EXPECT_GT(w->suspension.compression, 0.05f) << w->name;
    EXPECT_LT(w->suspension.compression, 0.95f) << w->name;
    // The wheel model sits on the ground: its centre one radius above the contact.
    EXPECT_NEAR(w->wheelModel->transform()->position().y, w->hit.point.y + w->radius, 0.01f) << w->name;
  }
  // Height is sampled only after settling; a further second may move the body by at most 2 mm,
  // which rules out slow sinking or bouncing.
  const float height = body->position().y;
  Run(1.0f);
  EXPECT_NEAR(body->position().y, height, 0.002f);
}

TEST_F(CarSimulationTest, FullThrottleShiftsUpAndReachesHundred) {
  Spawn();
  Run(1.0f);
  // AccelerateTo returns the time it took, in seconds, for a target in km/h.
  const float t = AccelerateTo(100.0f);
  ASSERT_TRUE(Finite());
  // 330 hp in 1300 kg: about 5 s; wheelspin and shifts allowed for.
  EXPECT_GT(t, 3.0f);
  EXPECT_LT(t, 9.0f);
  EXPECT_GE(car->gear, 2);
  EXPECT_LT(std::fabs(body->position().x), 0.5f);  // it runs straight without steering
  EXPECT_LT(std::fabs(car->carAngle), 1.0f);
  Run(3.0f);
  EXPECT_GE(car->gear, 3);
  EXPECT_GT(car->Speed, 130.0f);
}

TEST_F(CarSimulationTest, AbsStopsShorterAndKeepsWheelsTurning) {
  float distance[2];
  float lockedShare[2];
  // The index doubles as the switch: pass 0 brakes without ABS and pass 1 with it.
  for (int abs = 0; abs < 2; ++abs) {
    SCOPED_TRACE(abs);
    Spawn();
    car->ABS = abs == 1;
    Run(1.0f);
    ASSERT_GT(AccelerateTo(100.0f), 0.0f);
    const glm::vec3 start = body->position();
    Drive(0, 1);
    int steps = 0, locked = 0;
    // The step cap ends the loop after 600 / 60 = 10 s if the car fails to stop.
    while (car->Speed > 1.0f && steps < 600) {
      Run(1.0f / 60.0f);
      ++steps;
      // Comparing with exact zero is deliberate: a locked wheel is set to zero, not merely close
      // to it.
      if (car->wheels[0]->angularVelocity == 0.0f) ++locked;
    }
    ASSERT_TRUE(Finite());
    distance[abs] = glm::length(body->position() - start);
    lockedShare[abs] = static_cast<float>(locked) / static_cast<float>(steps);
    Destroy(car->gameObject());
    Run(0.05f);
  }
  // Stopping from 100 km/h (27.8 m/s) in 25 m would take 27.8² / 50, about 15 m/s², so a shorter
  // distance would be implausible grip.
  EXPECT_GT(distance[0], 25.0f);
  EXPECT_LT(distance[1], distance[0]);
  EXPECT_LT(lockedShare[1], 0.2f);
  EXPECT_GT(lockedShare[0], lockedShare[1]);
}

TEST_F(CarSimulationTest, SteadySteeringGivesPlausibleCornering) {
  Spawn();
  Run(1.0f);
  ASSERT_GT(AccelerateTo(60.0f), 0.0f);
  Drive(0.3f, 0, 0.8f);
  Run(2.0f);
  // Lateral acceleration of a steady turn: speed times yaw rate, over one second.
  float lateral = 0.0f, speed = 0.0f;
  for (int i = 0; i < 10; ++i) {
    Run(0.1f);
    speed = glm::length(body->velocity());
    // Each of the ten samples adds a tenth of its value, so the sum is already the mean: 15 m/s at
    // 0.5 rad/s contributes 0.75 towards 7.5 m/s².
    lateral += speed * std::fabs(body->angularVelocity().y) / 10.0f;
  }
  ASSERT_TRUE(Finite());
  EXPECT_GT(lateral, 4.0f);
  EXPECT_LT(lateral, 14.0f);
  // Without a lower speed limit, a car that had nearly stopped or spun could not be told from one
  // in a steady turn.
  EXPECT_GT(speed, 8.0f);
}

TEST_F(CarSimulationTest, HandbrakeAtSpeedMakesTheRearSlide) {
  Spawn();
  Run(1.0f);
  ASSERT_GT(AccelerateTo(70.0f), 0.0f);
  Drive(0, 0, 0.8f, 1);
  float peak = 0.0f, rearSlip = 0.0f;
  // One second in 60 short runs; the extremes are kept because the slide may have ended by the
  // last sample.
  for (int i = 0; i < 60; ++i) {
    Run(1.0f / 60.0f);
    peak = std::max(peak, std::fabs(car->carAngle));
    rearSlip = std::min(rearSlip, car->wheels[2]->slipRatio);
  }
  ASSERT_TRUE(Finite());
  EXPECT_GT(peak, 12.0f);
  EXPECT_LT(rearSlip, -0.5f);  // the rear wheels were held by the handbrake
}

TEST_F(CarSimulationTest, CarWithoutConfigsIsSteppedSafely) {
  Spawn();
  car->gameObject()->GetComponent<CarConfiguration>()->CarType = "Nowhere";
  // With an unknown type and the flag cleared, no set applies. The car must still be stepped
  // without producing a non-number, and the warning must be logged.
  car->gameObject()->GetComponent<CarConfiguration>()->hasConfiguration = false;
  Drive(1, 0);
  Run(2.0f);
  EXPECT_TRUE(Finite());
  EXPECT_TRUE(WarnedNoGrip());
}

TEST_F(CarSimulationTest, BodyGeometryBrakeSplitAndSteering) {
  Spawn();
  Drive(0, 0, 0, 1);
  Run(1.0f);
  EXPECT_NEAR(car->frontWheels, 1.35f, 1e-4f);
  EXPECT_NEAR(car->rearWheels, 1.25f, 1e-4f);
  // CGRear moves the centre of mass from the front axle to the rear one: 0.5 gives 1.35 - 0.5 *
  // 2.6 = 0.05.
  const struct { float rear, z; } rows[] = {{0.0f, 1.35f}, {1.0f, -1.25f}, {0.5f, 0.05f}};
  for (auto r : rows) {
    car->CGRear = r.rear;
    Run(0.02f);
    EXPECT_NEAR(car->centerOfMass.z, r.z, 1e-4f) << r.rear;
    EXPECT_NEAR(car->centerOfMass.x, 0.0f, 1e-4f);
    EXPECT_NEAR(car->centerOfMass.y, 0.35f - 0.33f + car->CGHeight, 1e-4f);
    EXPECT_NEAR(body->centerOfMass().z, r.z, 1e-4f);
  }
  // Wheels 0 and 1 are the front pair, 2 and 3 the rear. brakeBias is the rear share, so the front
  // gets the remainder.
  EXPECT_NEAR(car->wheels[0]->brakeFraction, 1.0f - car->brakeBias, 1e-6f);
  EXPECT_NEAR(car->wheels[3]->brakeFraction, car->brakeBias, 1e-6f);
  EXPECT_EQ(car->wheels[0]->handbrakeFraction, 0.0f);
  EXPECT_EQ(car->wheels[2]->handbrakeFraction, 1.0f);

  car->wheelsFront.toe = 1.0f;
  // A very short ramp lets the steering reach full lock well within the 0.2 s run.
  hub->steerTime = 0.01f;
  Drive(0, 0, 1, 1);  // full right lock at a standstill: no speed reduction
  Run(0.2f);
  const float lock = car->wheelsFront.maxSteer;
  EXPECT_NEAR(car->wheels[0]->toeAngle, -1.0f, 1e-6f);
  EXPECT_NEAR(car->wheels[1]->toeAngle, 1.0f, 1e-6f);
  EXPECT_NEAR(car->wheels[0]->steeringAngle, lock - 1.0f, 1e-3f);         // outer wheel
  // The inner wheel turns 1.2 times as far as the outer, and toe is added afterwards: a lock of 30
  // would give 29 outside and 37 inside.
  EXPECT_NEAR(car->wheels[1]->steeringAngle, lock * 1.2f + 1.0f, 1e-3f);  // inner wheel
  EXPECT_EQ(car->wheels[2]->steeringAngle, 0.0f);

  for (const auto& w : car->wheels) w->slipAngle = 0.1f;
  // The wheels store slip in radians and the car reports degrees: 0.1 rad is 5.73.
  EXPECT_NEAR(car->SlipAngle(), 5.73f, 0.01f);
}

TEST_F(CarSimulationTest, NeutralAndPressedClutchPassNoTorque) {
  Spawn();
  Run(1.0f);
  // Automatic shifting has to be off, or the gears set by hand below could be changed again.
  car->automatic = false;
  car->gearbox->gear = 0;
  Drive(1, 0);
  Run(0.5f);
  EXPECT_EQ(car->gear, 0);
  EXPECT_EQ(car->wheels[2]->driveTorque, 0.0f);
  EXPECT_GT(car->rpm, 3000.0f);  // the free engine revs
  car->gearbox->gear = 1;
  // First gear is engaged but the pedal is fully down, so zero torque now comes from the clutch
  // and not from neutral.
  hub->_ClutchAxis = 1.0f;
  Run(0.5f);
  EXPECT_EQ(car->wheels[2]->driveTorque, 0.0f);
  EXPECT_FALSE(car->clutchPlate->engaged);  // the plate itself gave the driveline its torque
  hub->_ClutchAxis = 0.0f;
  Run(0.5f);
  EXPECT_GT(car->wheels[2]->driveTorque, 0.0f);
  EXPECT_EQ(car->wheels[0]->driveTorque, 0.0f);  // rear drive never feeds the front axle
  EXPECT_LE(std::fabs(car->load), 2000.0f);
  Run(2.0f);
  EXPECT_TRUE(car->clutchPlate->engaged);  // the launch is over
}

TEST_F(CarSimulationTest, TriggerUnderTheCarDoesNotLiftIt) {
  GameObject* zone = GameObject::Create("Checkpoint");
  auto* trigger = zone->AddComponent<BoxCollider>();
  trigger->SetTrigger(true);
  // The box spans y = 0 to 0.3, so a wheel ray that counted it would report contact at 0.3 instead
  // of 0.
  trigger->SetSize(glm::vec3(10.0f, 0.3f, 10.0f));
  trigger->SetCenter(glm::vec3(0.0f, 0.15f, 0.0f));
  Spawn();
  Drive(0, 0, 0, 1);
  Run(3.0f);
  for (const auto& w : car->wheels) {
    ASSERT_TRUE(w->onGround);
    EXPECT_FALSE(w->hit.collider->isTrigger());
    EXPECT_NEAR(w->hit.point.y, 0.0f, 1e-3f);
  }
}

// The player's car takes its pedals from the controls: the brake stops it, and held at a
// standstill it selects reverse and drives backwards.
TEST_F(CarSimulationTest, PlayerBrakeAndReverseReachTheCar) {
  auto* controls = GameObject::Create("Controls")->AddComponent<General_Controllers_Master>();
  Spawn();
  car->gameObject()->GetComponent<Car_Profile>()->isPlayer = true;
  // With AiInput left on, the hub would not take its pedals from the controls object.
  hub->AiInput = false;
  controls->_Throttle = 1.0f;
  // Waits at most 200 * 0.05 = 10 s, and the assertion below reports a car that never got there.
  for (int i = 0; i < 200 && car->Speed < 50.0f; ++i) Run(0.05f);
  ASSERT_GE(car->Speed, 50.0f);
  controls->_Throttle = 0.0f;
  controls->_Brake = 1.0f;
  Run(0.5f);
  EXPECT_GT(car->brake, 0.9f);
  for (int i = 0; i < 100 && car->gear != -1; ++i) Run(0.05f);
  EXPECT_EQ(car->gear, -1);
  Run(2.0f);
  EXPECT_EQ(car->gear, -1);
  // Forward is positive z in the car's own frame, so a negative value shows real backward motion
  // and not just a selected gear.
  EXPECT_LT(car->localVelocity.z, -2.0f);
  controls->_Brake = 0.0f;
  controls->_Throttle = 1.0f;  // in reverse the throttle brakes, then back to first at a standstill
  for (int i = 0; i < 100 && car->gear != 1; ++i) Run(0.05f);
  EXPECT_EQ(car->gear, 1);
}

TEST_F(CarSimulationTest, SteeringAssistsAtSpeedAndWithoutSteeringLock) {
  Spawn();
  Run(1.0f);
  ASSERT_GT(AccelerateTo(100.0f), 0.0f);
  // The lock assist is switched off so that the formula below describes the speed assist alone.
  hub->steerLockAssist = false;
  const float kmh = glm::length(body->velocity()) * 3.6f;
  // For large arguments 1 - (2/pi) * atan(x) is close to 2 / (pi * x), so the steering left falls
  // roughly inversely with speed: about 0.119 at 100 km/h and 0.06 at 200.
  const float expected =
      0.5f * (1.0f - (2.0f / 3.14159265f) * std::atan(kmh * 80.0f * 0.75f * hub->steerSpeedSens)) * 900.0f;
  EXPECT_NEAR(hub->AddSteerAssists(0.5f), expected, 1e-3f);
  EXPECT_NEAR(hub->AddSteerAssists(0.5f) / 0.5f, 0.119f, 0.01f);  // at about 100 km/h
  hub->steerLockAssist = true;
  car->wheelsFront.maxSteer = 0.0f;  // a config without a steering lock
  Drive(0.5f, 0, 0.5f);
  Run(1.0f);
  EXPECT_TRUE(std::isfinite(car->steer));
  EXPECT_TRUE(Finite());
}

TEST_F(CarSimulationTest, DriftingSetHoldsASlide) {
  Spawn();
  car->gameObject()->GetComponent<CarConfiguration>()->SwitchTo("Drifting", "DriftTyreFront", "DriftTyreRear");
  Run(1.0f);
  // The drift set's lock shows that the switch has reached the car before its handling is judged.
  EXPECT_EQ(car->wheelsFront.maxSteer, 50.0f);
  const float t = AccelerateTo(80.0f);
  EXPECT_GT(t, 2.0f);
  EXPECT_LT(t, 8.0f);
  // Handbrake and steering together break the rear loose; the following Drive call releases the
  // handbrake.
  Drive(1, 0, 0.9f, 1);
  Run(0.4f);
  Drive(1, 0, -0.3f, 0);  // power on and counter-steer
  float angle = 0.0f;
  // The angle is sampled for half a second after the handbrake is released, so the slide is
  // measured under power.
  for (int i = 0; i < 30; ++i) {
    Run(1.0f / 60.0f);
    angle = std::max(angle, std::fabs(car->carAngle));
  }
  ASSERT_TRUE(Finite());
  EXPECT_GT(angle, 15.0f);
}

// The packaged test ground (box colliders) carries the car as the flat ground does.
class TestGroundTest : public CarSimulationTest {};

TEST_F(TestGroundTest, CarSettlesAndDrivesDownTheStraight) {
  // The fixture's flat ground has to go first, or the car might stand on it instead of on the
  // packaged boxes.
  for (GameObject* o : engine->RootObjects())
    if (o->name == "Ground") Destroy(o);
  Documents::BuildScene("TestGround");
  Run(0.05f);
  Spawn();
  Drive(0, 0, 0, 1);
  Run(2.0f);
  for (const auto& w : car->wheels) {
    EXPECT_TRUE(w->onGround) << w->name;
    EXPECT_NEAR(w->hit.point.y, 0.0f, 0.005f) << w->name;
  }
  EXPECT_LT(glm::length(body->velocity()), 0.05f);
  const float t = AccelerateTo(100.0f);
  EXPECT_GT(t, 3.0f);
  EXPECT_LT(t, 9.0f);
  EXPECT_LT(std::fabs(body->position().x), 1.0f);
  EXPECT_TRUE(Finite());
}

// The crank's torque changes with its speed inside a step; the four evaluations of the step
// follow it as the classical fourth-order scheme does, far closer than one evaluation would.
TEST_F(CarSimulationTest, DrivelineStepFollowsATorqueThatVariesWithinIt) {
  Spawn();
  Run(1.0f);
  // The rating the step was checked with, whatever the packaged set holds.
  car->maxTorque = 400;
  car->torqueRPM = 4500;
  car->maxHP = 330;
  car->powerRPM = 6500;
  car->automatic = false;
  // In neutral the crank turns free of the wheels, so the engine alone can serve as the reference.
  car->gearbox->gear = 0;
  Drive(0.6f, 0);
  Run(0.3f);
  ASSERT_GT(car->rpm, 2500.0f);
  // Working on a copy leaves the car's engine at the same starting speed for its own step.
  CarEngine reference = *car->engine;
  reference.throttle = car->newThrottle;
  const float start = reference.vel;
  reference.Integrate(0.0f, 0.0f);
  const float euler = start + 0.02f * reference.totalTorque / reference.inertia;
  const int fine = 4000;
  reference.vel = start;
  for (int i = 0; i < fine; ++i) {
    // Integrate may change the throttle, so the pedal value is restored before each small step.
    reference.throttle = car->newThrottle;
    reference.Integrate(0.0f, 0.0f);
    // Each small step covers 0.02 / 4000 = 5 microseconds, fine enough to stand in for the exact
    // solution.
    reference.vel += 0.02f / fine * reference.totalTorque / reference.inertia;
  }
  // Called directly so that exactly one step separates the start speed from the result.
  car->FixedUpdate();
  const float stepped = car->engine->vel;
  // The single evaluation must miss by a measurable amount, or the comparison that follows would
  // prove nothing.
  ASSERT_GT(std::fabs(euler - reference.vel), 0.01f);
  EXPECT_LT(std::fabs(stepped - reference.vel), std::fabs(euler - reference.vel) / 20.0f);
}

TEST_F(CarSimulationTest, DriveLayoutsFeedTheirOwnWheels) {
  const struct {
    // The qualified name is needed because the fixture's Drive method hides the type.
    velmora::Drive drive;
    bool front, rear;
  } rows[] = {{velmora::Drive::RWD, false, true}, {velmora::Drive::FWD, true, false}, {velmora::Drive::AWD, true, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.drive));
    Spawn();
    Run(1.0f);
    car->drive = r.drive;
    Drive(1, 0);
    Run(3.0f);
    ASSERT_TRUE(Finite());
    EXPECT_GT(car->Speed, 30.0f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(car->wheels[i]->driveTorque > 0.0f, i < 2 ? r.front : r.rear) << i;
    if (r.drive == velmora::Drive::AWD) {
      // Four-wheel drive splits the torque evenly between the axles within 5 percent: 1000 at the
      // rear allows 950 to 1050 at the front.
      EXPECT_NEAR(car->wheels[0]->driveTorque + car->wheels[1]->driveTorque,
                  car->wheels[2]->driveTorque + car->wheels[3]->driveTorque,
                  0.05f * (car->wheels[2]->driveTorque + car->wheels[3]->driveTorque));
    }
    Destroy(car->gameObject());
    Run(0.05f);
  }
}

// On a slippery rear axle traction control holds the driven wheels nearer their peak slip.
TEST_F(CarSimulationTest, TractionControlTamesWheelspin) {
  float worst[2];
  for (int tcs = 0; tcs < 2; ++tcs) {
    Spawn();
    Run(1.0f);
    car->TCS = tcs == 1;
    // Reduced rear grip makes full throttle spin the driven wheels, giving traction control
    // something to limit.
    car->wheelsRear.grip = 0.3f;
    Drive(1, 0);
    float peak = 0.0f;
    bool acted = false;
    for (int i = 0; i < 150; ++i) {
      Run(1.0f / 50.0f);
      peak = std::max(peak, car->wheels[2]->slipRatio);
      acted = acted || car->tcsActive;
    }
    ASSERT_TRUE(Finite());
    // The flag must come on at some point with the system enabled and stay off throughout with it
    // disabled.
    EXPECT_EQ(acted, tcs == 1);
    worst[tcs] = peak;
    Destroy(car->gameObject());
    Run(0.05f);
  }
  EXPECT_LT(worst[1], worst[0]);
}

// The turbo boosts the curve engine's torque (the simple engine has no curve torque to boost).
TEST_F(CarSimulationTest, TurboBoostsTheCar) {
  float times[2];
  for (int turbo = 0; turbo < 2; ++turbo) {
    Spawn();
    Run(1.0f);
    // Both passes use the curve engine, so the boost is the only difference between the two times.
    car->useSimpleEngine = false;
    car->turboMaxBoost = turbo == 1 ? 0.6f : 0.0f;
    float boost = 0.0f;
    Drive(1, 0);
    float t = 0.0f;
    // Time advances in steps of 0.1 s and stops at 15 s, so the 0.3 s margin below is three steps.
    for (; t < 15.0f && car->Speed < 100.0f; t += 0.1f) {
      Run(0.1f);
      boost = std::max(boost, car->Boost());
    }
    times[turbo] = t;
    EXPECT_EQ(boost > 0.0f, turbo == 1);
    EXPECT_LE(boost, 0.6f);
    Destroy(car->gameObject());
    Run(0.05f);
  }
  EXPECT_LT(times[1], times[0] - 0.3f);
}
