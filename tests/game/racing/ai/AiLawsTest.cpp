#include <gtest/gtest.h>

#include <cmath>

#include "game/racing/ai/Ai_AutoDrive_I.h"
#include "game/racing/ai/Ai_New_Brakes.h"
#include "game/racing/ai/Ai_Steering_Handler.h"
#include "game/racing/ai/Ai_Steering_Manager.h"
#include "engine/core/GameObject.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/template/BrakeZonesManager.h"
#include "game/racing/template/RaceLineRoom.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

// maxSteer 35 locks at 14 degrees. A target on the left steers left in proportion, as one on the
// right does (the left side read 1 - yaw / locked, full left lock for any target on the left).
TEST(AiSteeringLaw, TurnsInProportionToTheTargetOnEitherSide) {
  struct Case {
    float yaw, previous, axis;
  } cases[] = {{7, 0, 0.5f},           {353, 0, -0.5f},           {179, 0, 179 / 14.0f},
               {181, 0, -179 / 14.0f}, {180, 0.3f, 0.3f},         {0, 0.7f, 0},
               {14, 0, 1},             {346, 0, -1}};
  for (const Case& c : cases) EXPECT_NEAR(Ai_AutoDrive_I::SteeringFor(c.yaw, 35 / 2.5f, c.previous), c.axis, 1e-4f) << c.yaw;
  EXPECT_EQ(Ai_AutoDrive_I::SteeringFor(10, 0, 0.2f), 0.2f);  // no steering angle known yet
}

TEST(AiSteeringLaw, ControllerRunsAheadWithinTheGapAndLagsBeyondIt) {
  EXPECT_NEAR(Ai_AutoDrive_I::ControllerSpeedFor(100, 22.5f, 22.5f), 100 / 3.475f, 1e-4f);
  EXPECT_NEAR(Ai_AutoDrive_I::ControllerSpeedFor(100, 22.6f, 22.5f), 100 / 4.3f, 1e-4f);
  // The lead is a second of travel between 10 m and the distance factor.
  struct Lead {
    float kmh, factor, lead;
  } leads[] = {{0, 22.5f, 10}, {30, 22.5f, 10}, {54, 22.5f, 15}, {81, 22.5f, 22.5f}, {250, 22.5f, 22.5f}, {0, 5, 5}};
  for (const Lead& l : leads) EXPECT_FLOAT_EQ(Ai_AutoDrive_I::LeadFor(l.kmh, l.factor), l.lead) << l.kmh;
  EXPECT_EQ(Ai_AutoDrive_I::ControllerSpeedFor(0, 40, 22.5f), 0);
}

TEST(AiBrakingLaw, SettingFromLevelAndWeight) {
  struct Case {
    float level, weight, aggression, ideal;
  } cases[] = {{550, 0.5f, 0.953f, 243.2f}, {100, 0, 1.2f, 75}, {50, -1, 1.2f, 75}, {1000, 1, 0.5f, 475},
               {2000, 3, 0.5f, 475}};
  for (const Case& c : cases) {
    auto s = Ai_New_Brakes::SettingFor(c.level, c.weight);
    EXPECT_NEAR(s.aggression, c.aggression, 1e-3f) << c.level;
    EXPECT_NEAR(s.idealDistance, c.ideal, 0.05f) << c.level;
  }
}

// The worked example: corner 80 km/h, sharpness 0.6, top speed 250, 120 m away at 200 km/h. With
// the braking held to 3 m/s² the car wants 125 km/h there: the linear rise alone would ask it to
// lose 84 km/h in 120 m.
TEST(AiBrakingLaw, WorkedExampleAndTightCorner) {
  const float desired = Ai_New_Brakes::DesiredSpeed(80, 250, 120, 243.2f, 0);
  EXPECT_NEAR(desired, 163.9f, 0.1f);
  EXPECT_NEAR(Ai_New_Brakes::DesiredSpeed(80, 250, 120, 243.2f, 3.0f), 125.4f, 0.1f);
  float raw = 0, smooth = 0;
  const float brake = Ai_New_Brakes::CornerBrake({80, 0.6f, false}, 200, desired, 0.953f, 0, 0.02f, &raw, &smooth);
  EXPECT_NEAR(raw, 0.300f, 1e-3f);
  EXPECT_NEAR(smooth, 4.79f, 0.01f);
  EXPECT_NEAR(brake, 0.029f, 1e-3f);
  EXPECT_NEAR(Ai_New_Brakes::CornerBrake({80, 0.6f, true}, 200, desired, 0.953f, 0, 0.02f), 0.572f, 1e-3f);
}

TEST(AiBrakingLaw, EdgesOfTheCornerLaw) {
  // At or beyond the ideal distance the top speed, unless the car could not brake away from it in time.
  EXPECT_NEAR(Ai_New_Brakes::DesiredSpeed(80, 250, 243.2f, 243.2f, 0), 250, 1e-3f);
  EXPECT_NEAR(Ai_New_Brakes::DesiredSpeed(80, 250, 243.2f, 243.2f, 3.0f),
              3.6f * std::sqrt(std::pow(80 / 3.6f, 2.0f) + 2 * 3.0f * 243.2f), 0.01f);
  // A corner faster than the car's top speed asks for the corner's speed, never less.
  EXPECT_NEAR(Ai_New_Brakes::DesiredSpeed(120, 100, 10, 200, 3), 120, 1e-3f);
  // Under the 25 km/h floor nothing brakes; a tight corner at or below its speed gives 0, and at a
  // standstill too (it divided by the speed).
  EXPECT_EQ(Ai_New_Brakes::CornerBrake({10, 0.5f, false}, 25, 10, 1, 0, 0.02f), 0);
  EXPECT_EQ(Ai_New_Brakes::CornerBrake({80, 0.5f, true}, 80, 80, 1, 0.4f, 0.02f), 0);
  const float still = Ai_New_Brakes::CornerBrake({0, 0.5f, true}, 0, 0, 1, 0, 0.02f);
  EXPECT_TRUE(std::isfinite(still));
  EXPECT_EQ(still, 0);
  // Under the desired speed the brake comes off at 6 a second.
  EXPECT_NEAR(Ai_New_Brakes::CornerBrake({80, 0.5f, false}, 100, 150, 1, 0.5f, 0.02f), 0.5f * (1 - 0.12f), 1e-4f);
  // A corner of known radius is taken at the car's grip.
  EXPECT_NEAR(Ai_New_Brakes::GripSpeed(70, 5), 3.6f * std::sqrt(350.0f), 1e-3f);
  EXPECT_EQ(Ai_New_Brakes::GripSpeed(0, 5), 0);
  // In a tight corner over its desired speed the car is off the throttle; otherwise the throttle
  // is the brake's complement.
  struct Lift {
    bool tight;
    float v, throttle;
  } lifts[] = {{true, 60, 0}, {true, 45, 0.9f}, {false, 60, 0.9f}};
  for (const Lift& l : lifts)
    EXPECT_FLOAT_EQ(Ai_New_Brakes::CornerThrottle({40, 0.4f, l.tight}, l.v, 50, 0.1f), l.throttle) << l.tight << l.v;
}

// A car behind its braking curve brakes for what it needs to be at the corner's speed by the
// corner, and in a bend no harder than the grip its turning leaves (a hard brake from 285 km/h in
// a long bend spun cars out of it).
TEST(AiBrakingLaw, CatchingUpWithinTheGripLeftByTurning) {
  struct CatchUp {
    float v, corner, distance, brake;
  } catchUps[] = {
      {290, 203, 430, 0.43f},  // 17 km/h over its curve 430 m out, where the law alone gave 0.13
      {246, 203, 38, 1.0f},    // far too late: a full brake
      {203, 203, 100, 0},      // at the corner's speed already
      {150, 203, 100, 0},      // under it
      {100, 50, 0, 1.0f},      // at the corner itself the distance is held to a metre
  };
  for (const CatchUp& c : catchUps)
    EXPECT_NEAR(Ai_New_Brakes::CatchUpBrake(c.v, c.corner, c.distance, 9), c.brake, 0.01f) << c.v << " " << c.distance;
  EXPECT_EQ(Ai_New_Brakes::CatchUpBrake(290, 203, 430, 0), 0);

  struct Left {
    float turning, brake;
  } lefts[] = {
      {0, 8.0f / 9},                         // straight: the whole grip
      {4.4f, std::sqrt(64 - 4.4f * 4.4f) / 9},  // the ring's long bend at 290 km/h
      {7.3f, std::sqrt(64 - 7.3f * 7.3f) / 9},  // nearing its corner at 246 km/h: little left
      {8, 0},                                 // all the grip goes to the turn
      {12, 0},                                // past it
  };
  for (const Left& l : lefts)
    EXPECT_NEAR(Ai_New_Brakes::GripLeftBrake(l.turning, 8, 9), l.brake, 1e-4f) << l.turning;
  EXPECT_EQ(Ai_New_Brakes::GripLeftBrake(3, 8, 0), 1);
}

// Past a corner that is not tight the car keeps to the corner's speed while the line still turns
// at half the corner's curvature or more (the ring's long bend is still turning hard where its
// next corner is taken, and full throttle there slid a car off).
TEST(AiBrakingLaw, ABendHasEasedOnceTheLineTurnsLessThanHalfTheCorner) {
  struct Bend {
    float curvature, radius;
    bool eased;
  } bends[] = {
      {1 / 1060.0f, 911, false},  // the ring's bend where its next corner is taken
      {0.55f / 911, 911, false},  // just over half the corner's curvature: still turning
      {1 / 3000.0f, 911, true},   // opening out onto the straight
      {0, 911, true},             // straight
      {1 / 100.0f, 0, true},      // a corner of no known radius holds nothing
  };
  for (const Bend& b : bends)
    EXPECT_EQ(Ai_New_Brakes::BendEased(b.curvature, b.radius), b.eased) << b.curvature << " " << b.radius;
}

// A tight corner's speed is wanted from a radius before its apex, where its bend starts; other
// corners are measured to the apex. A slide takes the throttle away from 4 degrees to 10.
TEST(AiBrakingLaw, TightBendsFromTheirStartAndNoThrottleInASlide) {
  struct Bend {
    float distance, radius;
    bool tight;
    float toBend;
  } bends[] = {
      {60, 25, true, 35},     // on the straight before a town corner
      {20, 25, true, 0},      // already in its bend
      {600, 500, false, 600}, // a long bend keeps the distance to its apex
      {60, 0, true, 60},      // no known radius
  };
  for (const Bend& b : bends)
    EXPECT_FLOAT_EQ(Ai_New_Brakes::DistanceToBend(b.distance, b.radius, b.tight), b.toBend) << b.distance;

  struct Slide {
    float degrees, throttle;
  } slides[] = {{0, 1}, {4, 1}, {-7, 0.5f}, {10, 0}, {37, 0}, {std::nanf(""), 1}};
  for (const Slide& s : slides) EXPECT_NEAR(Ai_New_Brakes::SlideThrottle(s.degrees), s.throttle, 1e-5f) << s.degrees;
}

// A bare car (its input hub, no simulation: its speed is what the test sets) past the apex of a
// tight town corner, the next one 300 m on: it keeps to the corner's speed, off the throttle,
// until it is a radius and a fifth past the apex, and is then free to speed up for the next one.
class AiCornerHoldTest : public EngineFixture {
 protected:
  static Ref<BrakeZonesManager> TownCorner(float z) {
    auto* m = GameObject::Create("Corner")->AddComponent<BrakeZonesManager>();
    m->transform()->SetPosition({0, 0, z});
    m->MinSpeed = 40;
    m->Radius = 25;
    m->isTightCorner = true;
    return Ref<BrakeZonesManager>(m);
  }
};

TEST_F(AiCornerHoldTest, ATightCornerHoldsTheCarUntilItIsThroughTheBend) {
  GameObject* o = GameObject::Create("Car");
  auto* hub = o->AddComponent<CarController>();
  auto* brakes = o->AddComponent<Ai_New_Brakes>();
  Run(0.05f);
  brakes->BrakeZonesManagers = {TownCorner(0), TownCorner(300)};
  brakes->BrakeZone_Manager_Active = true;
  brakes->maxSpeed = 250;
  hub->Speed = 60;
  brakes->PassCorner();
  const float held = Ai_New_Brakes::GripSpeed(25, brakes->CornerGrip);
  struct Step {
    float past;
    bool held;
  } steps[] = {{5, true}, {29, true}, {31, false}};
  for (const Step& s : steps) {
    o->transform()->SetPosition({0, 0, s.past});
    brakes->FixedUpdate();
    if (s.held) {
      EXPECT_FLOAT_EQ(brakes->desiredSpeed, held) << s.past;
      EXPECT_EQ(hub->_ThrottleAxis, 0) << s.past;
      EXPECT_GT(hub->_BrakeAxis, 0) << s.past;
    } else {
      EXPECT_GT(brakes->desiredSpeed, 100) << s.past;
      EXPECT_GT(hub->_ThrottleAxis, 0.5f) << s.past;  // the brake coming off
    }
  }
}

// On the way into the next one the car wants the corner's speed from a radius before the apex:
// aimed at the apex, it still wanted 59 km/h there.
TEST_F(AiCornerHoldTest, ATightCornerIsAtItsSpeedWhereItsBendStarts) {
  GameObject* o = GameObject::Create("Car");
  auto* hub = o->AddComponent<CarController>();
  auto* brakes = o->AddComponent<Ai_New_Brakes>();
  Run(0.05f);
  brakes->BrakeZonesManagers = {TownCorner(300)};
  brakes->BrakeZone_Manager_Active = true;
  brakes->maxSpeed = 250;
  hub->Speed = 60;
  const float speed = Ai_New_Brakes::GripSpeed(25, brakes->CornerGrip);
  o->transform()->SetPosition({0, 0, 275});
  brakes->FixedUpdate();
  EXPECT_FLOAT_EQ(brakes->desiredSpeed, speed);
  EXPECT_EQ(hub->_ThrottleAxis, 0);
  EXPECT_GT(hub->_BrakeAxis, 0);
  o->transform()->SetPosition({0, 0, 240});
  brakes->FixedUpdate();
  EXPECT_FLOAT_EQ(brakes->desiredSpeed, Ai_New_Brakes::DesiredSpeed(speed, 250, 35, brakes->idealBrakingDistance,
                                                                    brakes->BrakingDeceleration));
}

TEST(AiAvoidance, DecisionTable) {
  struct Case {
    Ai_Steering_Manager::Hits hits;
    bool right, left, steering;
  } cases[] = {
      {{false, true, false, false, false, 0}, false, true, true},   // right side hit: swerve left
      {{false, true, false, true, false, 0}, false, true, true},    // both sides: left
      {{false, false, false, true, false, 0}, true, false, true},   // left side: right
      {{true, false, false, false, false, 0.5f}, true, false, true},
      {{true, false, false, false, false, -0.5f}, false, true, true},
      {{false, false, true, false, false, 0}, false, false, false},  // an _I ray alone leaves no swerve
      {{false, false, false, false, false, 0}, false, false, false},
  };
  for (const Case& c : cases) {
    Ai_Steering_Manager m;
    m.Decide(c.hits);
    EXPECT_EQ(m.SteerToRight, c.right);
    EXPECT_EQ(m.SteerToLeft, c.left);
    EXPECT_EQ(m.isSteering, c.steering);
  }
  // A middle hit square on keeps the flags as they were.
  Ai_Steering_Manager m;
  m.Decide({false, true, false, false, false, 0});
  m.Decide({true, false, false, false, false, 0});
  EXPECT_TRUE(m.SteerToLeft);
  EXPECT_TRUE(m.isSteering);
}

TEST(AiAvoidance, ClosingSpeedAndOvertakingTime) {
  EXPECT_NEAR(Ai_Steering_Manager::ActionLength(6, 126, 100), 6 + 26 * 26 / 200.0f, 1e-4f);
  EXPECT_EQ(Ai_Steering_Manager::ActionLength(6, 100, 150), 6);  // a car pulling away
  EXPECT_NEAR(Ai_Steering_Handler::OvertakingTimeFor(20, 120, 100, 4, 8), 4.0f, 1e-4f);
  EXPECT_EQ(Ai_Steering_Handler::OvertakingTimeFor(20, 100, 100, 4, 8), 8);  // equal speeds: bounded
  EXPECT_EQ(Ai_Steering_Handler::OvertakingTimeFor(0, 100, 100, 4, 8), 0);
}

// The room beside a line at its control points: the narrower of the two around a distance, a
// closed line wrapping to its first point, and a table that cannot be trusted read as no room.
TEST(AiAvoidance, RoomBesideTheLine) {
  RaceLineRoom room;
  room.right = {4, 2, 6, 1};
  room.left = {3, 3, 3, 8};
  struct Case {
    float s;
    bool closed;
    float right, left;
  } cases[] = {{0, false, 2, 3}, {10, false, 2, 3}, {15, false, 2, 3}, {25, false, 1, 3},
               {30, false, 1, 8}, {45, false, 1, 8}, {35, true, 1, 3},  {-5, true, 2, 3}};
  for (const Case& c : cases) {
    const auto at = room.At(c.s, 30, c.closed);
    ASSERT_TRUE(at) << c.s;
    EXPECT_EQ(at->right, c.right) << c.s << " " << c.closed;
    EXPECT_EQ(at->left, c.left) << c.s << " " << c.closed;
  }
  EXPECT_EQ(room.Fault(4), "");
  EXPECT_NE(room.Fault(5), "");
  struct Broken {
    std::vector<float> right, left;
  } broken[] = {{{}, {}}, {{1, 2}, {1}}, {{1, NAN}, {1, 1}}, {{1, 1}, {-1, 1}}, {{1, 51}, {1, 1}}};
  for (const Broken& b : broken) {
    room.right = b.right;
    room.left = b.left;
    EXPECT_FALSE(room.At(0, 10, false));
    EXPECT_NE(room.Fault(2), "");
  }
  room.right = room.left = {1, 1};
  EXPECT_FALSE(room.At(0, 0, false));  // a line of no length
}
