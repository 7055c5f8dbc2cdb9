/*
 * Checks how Car_Skills recognises feats from speed, ground contact, slip and nearby traffic, and
 * what it adds to the points collector. SetUp builds a player's car with one list entry per feat
 * and disables the collector and the handler, so their fields keep what the tests and Car_Skills
 * write. Drive sets the car's state, and FirstStep runs until points arrive and returns how many.
 * Tests that expect points first raise Enable_CarsSkills.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/cars/mechanics/Car_DriftingProfile.h"
#include "game/cars/mechanics/Car_Handler.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/world/points/PlayerPointsCollector_Master.h"
#include "game/world/start/Gameplay_Master.h"
#include "game/world/traffic/AiTraffic_CarManager.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

namespace {

// The player's car with four wheels and no body: it keeps the speed, slip and ground contact a
// test gives it. Its list holds one skill of each feat.
class CarSkillsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    collector = GameObject::Create("Collector")->AddComponent<PlayerPointsCollector_Master>();
    collector->SetEnabled(false);  // its requests stay raised for the checks
    GameObject* o = GameObject::Create("Player");
    auto* profile = o->AddComponent<Car_Profile>();
    profile->Compute_MechanicalData_Now = false;  // no tuning record to compute from: the top speed is given
    profile->CarTopSpeed = 250;
    car = o->AddComponent<Car>();
    for (const char* name : {"FL", "FR", "RL", "RR"}) {
      GameObject* mount = GameObject::Create(name);
      mount->transform()->SetParent(o->transform(), false);
      GameObject* model = GameObject::Create("Model");
      model->transform()->SetParent(mount->transform(), false);
      car->wheelModel.push_back(model);
    }
    o->AddComponent<CarController>()->disableInput = true;
    handler = o->AddComponent<Car_Handler>();
    // A running handler would work out ground contact itself; disabled, it keeps the flag that
    // Drive sets.
    handler->SetEnabled(false);
    drift = o->AddComponent<Car_DriftingProfile>();
    GameObject* holder = GameObject::Create("Skills");
    holder->transform()->SetParent(o->transform(), false);
    skills = holder->AddComponent<Car_Skills>();
    // List positions matter: Drifting is entry 0 and CloseCalls entry 2, and the purchase flags
    // are indexed the same way.
    for (StaticSkills s : {StaticSkills::Drifting, StaticSkills::Airborne, StaticSkills::CloseCalls,
                           StaticSkills::Wreckage, StaticSkills::TopSpeed, StaticSkills::HighSpeed}) {
      SkillsProfile p;
      p.SkillName = s;
      p.SkillPoints = 2.5f;
      skills->Skills.push_back(p);
    }
    skills->isSkillPurchased.assign(6, 0);
    engine->Step(1.0f / 60.0f);
  }
  // Sets state without stepping. The slip goes to all four wheels; 0.2 counts as drifting and 0.1
  // does not.
  void Drive(float speed, bool ground, float slip = 0.0f) {
    car->Speed = speed;
    handler->isCarOnGround = ground;
    for (const auto& w : car->wheels) w->slipRatio = slip;
  }
  // The points of the first step that adds any, within a second.
  int FirstStep() {
    const int before = collector->TotalSkillPoints;
    for (int i = 0; i < 60 && collector->TotalSkillPoints == before; ++i) engine->Step(1.0f / 60.0f);
    return collector->TotalSkillPoints - before;
  }

  PlayerPointsCollector_Master* collector = nullptr;
  Car* car = nullptr;
  Car_Handler* handler = nullptr;
  Car_DriftingProfile* drift = nullptr;
  Car_Skills* skills = nullptr;
};

TEST_F(CarSkillsTest, EachEntryOfTheListAddsItsFeatsPointsABoughtSkillMultiplies) {
  skills->Enable_CarsSkills = true;
  drift->DriftProfileActive = true;
  Drive(40, true, 0.2f);
  EXPECT_EQ(FirstStep(), 24);  // six entries of 4
  EXPECT_TRUE(skills->isDrifting);
  EXPECT_EQ(drift->TotalDriftingPoints, 24);
  EXPECT_EQ(collector->SkillTags_OnHold, std::vector<std::string>{"Drifting"});
  skills->isSkillPurchased[0] = 1;
  // Five entries still give 4 each and the bought one 4 x 2.5 = 10, together 30.
  EXPECT_EQ(FirstStep(), 5 * 4 + 10);
  EXPECT_EQ(collector->SkillTags_OnHold.size(), 1u);  // the same feat is not queued twice
  EXPECT_TRUE(collector->CalculatePointsMultiplierNow);
  Drive(40, true, 0.1f);
  engine->Step(1.0f / 60.0f);
  engine->Step(1.0f / 60.0f);
  EXPECT_FALSE(skills->isDrifting);
}

TEST_F(CarSkillsTest, FeatsAreDetectedByTheirOwnRules) {
  skills->Enable_CarsSkills = true;
  struct Case {
    const char* name;
    float speed;
    bool ground;
    int points;
  };
  // Off the ground only the air counts; on it, high speed from 100 and top speed from 250.
  for (Case c : {Case{"airborne", 60, false, 24}, Case{"high speed", 120, true, 24},
                 Case{"top speed", 260, true, 48}, Case{"cruising", 60, true, 0}}) {
    SCOPED_TRACE(c.name);
    // High speed holds until the car slows to 10 km/h, so without this reset the cruising case
    // would inherit it and score.
    skills->isHighSpeed = false;
    Drive(c.speed, c.ground);
    // Each feat gives 6 x 4 = 24. At 260 km/h both high speed and top speed apply, which makes 48.
    EXPECT_EQ(FirstStep(), c.points);
  }
  Drive(120, true);
  FirstStep();
  ASSERT_TRUE(skills->isHighSpeed);
  Drive(50, true);
  engine->RunFor(0.5f);
  EXPECT_TRUE(skills->isHighSpeed) << "high speed holds down to 10 km/h";
  Drive(9, true);
  engine->RunFor(0.1f);
  EXPECT_FALSE(skills->isHighSpeed);

  // Wreckage is raised by hand and pays once: 50 for each of the six entries, after which the flag
  // is lowered.
  skills->isWreckage = true;
  EXPECT_EQ(FirstStep(), 6 * 50);
  EXPECT_FALSE(skills->isWreckage);

  // With a plain comparison, 60 km/h would pass a top speed of 0 and score, so zero has to count
  // as unknown.
  car->gameObject()->GetComponent<Car_Profile>()->CarTopSpeed = 0;
  Drive(60, true);
  EXPECT_EQ(FirstStep(), 0) << "a top speed not computed yet is reached by no speed";
}

TEST_F(CarSkillsTest, PassingTrafficCloseGivesOneCallUntilTheCarsMarkIsCleared) {
  skills->Enable_CarsSkills = true;
  GameObject* traffic = GameObject::Create("Traffic");
  auto* manager = traffic->AddComponent<AiTraffic_CarManager>();
  // The player stays at the origin, so this is the root of 34, about 5.8 m away and inside the 7.5
  // m range. The later position is the root of 90, about 9.5 m, and outside it.
  traffic->transform()->SetPosition({3, 0, 5});
  skills->getOtherCars = true;
  Drive(60, true);
  // A close call pays 100 once, not once per list entry as the other feats do.
  EXPECT_EQ(FirstStep(), 100);
  EXPECT_TRUE(skills->isCloseCalls);
  EXPECT_TRUE(manager->isCarChecked);
  engine->RunFor(2.4f);
  EXPECT_EQ(collector->TotalSkillPoints, 100) << "marked: no second call while the mark holds";
  EXPECT_FALSE(skills->isCloseCalls);
  // If the purchase of entry 2 counted, the next call would pay 100 x 2.5 = 250.
  skills->isSkillPurchased[0] = 0;
  skills->isSkillPurchased[2] = 1;  // the first entry decides; it is not the close-call skill
  EXPECT_EQ(FirstStep(), 100) << "the mark clears 2.5 s after the call";
  traffic->transform()->SetPosition({3, 0, 9});
  engine->RunFor(3.0f);
  EXPECT_EQ(collector->TotalSkillPoints, 200) << "farther than 7.5 m";
}

TEST_F(CarSkillsTest, AQuietStandstillBanksThePointsAndFadesTheCollector) {
  GameObject::Create("Map")->AddComponent<Gameplay_Master>();
  skills->Enable_CarsSkills = true;
  Drive(120, true);
  FirstStep();
  collector->SkillTags_OnHold = {"HighSpeed"};
  collector->SkillsCount = 1;
  Drive(0, true);  // standing: high speed ends, and the throttle is off
  // The points are banked between 2.3 and 2.6 s of standing still, and the collector is told to
  // fade within the following second.
  engine->RunFor(2.3f);
  EXPECT_FALSE(collector->Calculate_Reset_Points);
  engine->RunFor(0.3f);
  EXPECT_TRUE(collector->Calculate_Reset_Points);
  EXPECT_FALSE(collector->DisablePointsCollector);
  engine->RunFor(1.0f);
  EXPECT_TRUE(collector->DisablePointsCollector);
  EXPECT_TRUE(collector->SkillTags_OnHold.empty());
  EXPECT_EQ(collector->SkillsCount, 0);
}

TEST_F(CarSkillsTest, SavedSkillsAreFittedToTheListAndAnEmptyRecordOpensTheFirst) {
  // Nothing was saved, so after about two seconds the first skill is opened and the list is sized
  // to the six skills.
  engine->RunFor(2.1f);
  EXPECT_EQ(skills->isSkillUnlocked[0], 1);
  EXPECT_EQ(skills->isSkillUnlocked.size(), 6u);
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(skills->carSkills_Database.isSkillUnlocked[0], 1) << "in its part, for the record to store";

  // The unlocked list is too short and holds a 7, which becomes 0, and the missing entries are
  // filled with 0. The purchased list is too long: its -3 becomes 0 and the last two entries are
  // cut off.
  skills->carSkills_Database = CarSkills_Database({1, 1, 7}, {1, -3, 0, 0, 0, 0, 1, 1});
  skills->SkillsFileSearching = true;
  engine->Step(1.0f / 60.0f);
  EXPECT_EQ(skills->isSkillUnlocked, (std::vector<int>{1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(skills->isSkillPurchased, (std::vector<int>{1, 0, 0, 0, 0, 0}));
}

}  // namespace
