/*
 * Feeds waypoint and finish-line colliders straight into the cars' trigger handlers and checks
 * what the race makes of them: waypoint order, laps, places and the result. Build sets up a
 * circuit or a sprint and has to come before the other helpers, which index the lists it fills.
 * The outcome is read back from the trigger, the position manager and the race component, with
 * frames run in between where they have to react. The hand-over test builds no track and gives one
 * RaceHandOff to eight race components in turn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/racing/flow/Car_RacingTrigger.h"
#include "game/racing/flow/RacingPositionManager.h"
#include "game/racing/template/Markers.h"
#include "game/racing/template/Waypoints_Ref.h"
#include "game/racing/types/Checkpoints_Racing.h"
#include "game/racing/types/Circuits_Racing.h"
#include "game/racing/types/Drag_Racing.h"
#include "game/racing/types/Drift_Racing.h"
#include "game/racing/types/Knockout_Racing.h"
#include "game/racing/types/SpeedTraps_Racing.h"
#include "game/racing/types/Sprint_Racing.h"
#include "game/racing/types/TimeAttack_Racing.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

// A race root with six waypoints 50 m apart and a finish line, and three cars: the player
// (car 0) and two opponents. The cars meet the markers by hand.
class RaceTrigger : public EngineFixture {
 protected:
  // Also sets the length of the player's wayPointsPassed and the finish line's place, 6 * 50 =
  // 300. Tests name waypoints by index up to 5, so fewer than six would send them past the end of
  // the list.
  static constexpr int kWaypoints = 6;

  // A type other than "Circuits" builds a sprint, yet the string itself still goes into each
  // trigger's RacingType.
  void Build(const char* type) {
    GameObject* race = GameObject::Create("Race");
    positions = race->AddComponent<RacingPositionManager>();
    if (std::string(type) == "Circuits") {
      circuit = race->AddComponent<Circuits_Racing>();
      circuit->TotalLaps = 3;
      circuit->Player = nullptr;
    } else {
      sprint = race->AddComponent<Sprint_Racing>();
    }
    for (int i = 0; i < kWaypoints; ++i) waypoints.push_back(Marker(race, "Waypoint_" + std::to_string(i), i * 50.0f));
    for (Collider* w : waypoints) w->gameObject()->AddComponent<Waypoints_Ref>();
    finish = Marker(race, "FinishLine", kWaypoints * 50.0f);
    finish->gameObject()->AddComponent<FinishLine>();
    // A car's place in triggers equals its CarIndx, so the number given to Pass, Lap or Cross
    // picks the car the race knows by that index.
    for (int i = 0; i < 3; ++i) {
      GameObject* car = GameObject::Create("Car_" + std::to_string(i));
      auto* trigger = car->AddComponent<Car_RacingTrigger>();
      trigger->CarIndx = i;
      trigger->RacingType = type;
      trigger->inRacing = true;
      triggers.push_back(trigger);
      positions->Register(car);
    }
    triggers[0]->wayPointsPassed.assign(kWaypoints, 0);
    if (circuit) circuit->Player = triggers[0]->gameObject();
    if (sprint) sprint->Player = triggers[0]->gameObject();
    Run(0.05f);
    // Raised only once the markers and the three registered cars are in the scene; racing is
    // switched on after it, and the last Run gives both flags frames to act before a test feeds in
    // a crossing.
    positions->SetupArrays = true;
    if (circuit) circuit->ActiveRacing = true;
    if (sprint) sprint->ActiveRacing = true;
    Run(0.05f);
  }
  // The box has no role in the race until the caller adds Waypoints_Ref or FinishLine to its
  // object. The collider is returned because OnTriggerEnter takes one.
  Collider* Marker(GameObject* race, const std::string& name, float z) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetParent(race->transform(), false);
    o->transform()->SetPosition(glm::vec3(0, 0, z));
    auto* box = o->AddComponent<BoxCollider>();
    box->SetTrigger(true);
    return box;
  }
  // Runs no frame, so a check right after it sees what the handler did by itself.
  void Pass(int car, int waypoint) { triggers[static_cast<size_t>(car)]->OnTriggerEnter(waypoints[static_cast<size_t>(waypoint)]); }
  // The default -1 matches no index and drives the full lap; Lap(0, 4) passes 0, 1, 2, 3 and 5.
  void Lap(int car, int skip = -1) {
    for (int w = 0; w < kWaypoints; ++w)
      if (w != skip) Pass(car, w);
  }
  // Unlike Pass, runs frames after the contact, so the race has reacted to the crossing when the
  // caller checks it.
  void Cross(int car) {
    triggers[static_cast<size_t>(car)]->OnTriggerEnter(finish);
    Run(0.05f);
  }

  RacingPositionManager* positions = nullptr;
  // Build sets either circuit or sprint; the other stays null, and Build's own null checks depend
  // on that.
  Circuits_Racing* circuit = nullptr;
  Sprint_Racing* sprint = nullptr;
  std::vector<Collider*> waypoints;
  Collider* finish = nullptr;
  std::vector<Car_RacingTrigger*> triggers;
};

TEST_F(RaceTrigger, ASkippedWaypointPutsThePlayerBackAndCountsNothing) {
  Build("Sprint");
  Car_RacingTrigger& player = *triggers[0];
  Pass(0, 0);
  Pass(0, 1);
  Pass(0, 3);
  EXPECT_TRUE(player.PassedWrongWaypoint) << "the respawn is asked for";
  EXPECT_EQ(player.waypointsCount, 2);
  // The request is cleared during a frame, not by the handler, so the flag would still be up
  // without this run.
  Run(0.05f);
  EXPECT_FALSE(player.PassedWrongWaypoint) << "answered once";
  // The refused waypoint 3 left the count at 2, so 2 is still the next one due; 2 and then 3 bring
  // it to 4.
  Pass(0, 2);
  Pass(0, 3);
  EXPECT_EQ(player.waypointsCount, 4) << "the skipped one and the next count once driven in order";
  Pass(0, 3);
  EXPECT_EQ(player.waypointsCount, 4) << "no waypoint twice";
  EXPECT_FALSE(player.PassedWrongWaypoint);
}

TEST_F(RaceTrigger, ASprintsPlaceCountsTheOpponentsOverTheLineFirst) {
  Build("Sprint");
  Lap(1);
  Cross(1);
  Cross(1);
  Lap(2);
  Cross(2);
  Run(0.1f);
  EXPECT_EQ(positions->CarsCountOnFinish, 2) << "each opponent once";
  // The player has not crossed yet: two opponents are home, so its place is already 2 + 1 = 3.
  EXPECT_EQ(positions->PlayerPositionIndx, 3);
  Lap(0);
  Cross(0);
  EXPECT_FALSE(sprint->ActiveRacing);
  EXPECT_EQ(sprint->Position, 3);
  EXPECT_EQ(sprint->Racing_Status, 0) << "only the first over the line wins";
  EXPECT_EQ(sprint->CarsOnFinishLine.size(), 3u);
  EXPECT_EQ(positions->PlaceName(3), "3rd");
  EXPECT_EQ(positions->PlaceName(9), "") << "past the eight names";
}

TEST_F(RaceTrigger, LapsCountOnlyWithEveryWaypointAndTheThirdLapFinishes) {
  Build("Circuits");
  // Waypoint 5 comes while 4 is still due and is not credited, which is why both 4 and 5 have to
  // be passed before the next crossing counts.
  Lap(0, 4);
  Cross(0);
  EXPECT_EQ(circuit->LapsCount, 1) << "a waypoint missed: no lap";
  Pass(0, 4);
  Pass(0, 5);
  Cross(0);
  EXPECT_EQ(circuit->LapsCount, 2);
  Cross(0);
  EXPECT_EQ(circuit->LapsCount, 2) << "a second crossing without the lap's waypoints";
  Lap(0);
  Cross(0);
  // LapsCount is the lap being driven, starting at 1, so 3 means two laps done and the finish list
  // is still empty. One more full lap puts the player on it.
  EXPECT_EQ(circuit->LapsCount, 3);
  EXPECT_TRUE(circuit->CarsOnFinishLine.empty());
  Lap(0);
  Cross(0);
  ASSERT_EQ(circuit->CarsOnFinishLine.size(), 1u) << "the third lap finishes the race";
  EXPECT_EQ(circuit->Position, 1);
  EXPECT_EQ(circuit->Racing_Status, 1);
  EXPECT_EQ(circuit->LapsTimes.size(), 3u);
}

// An opponent's laps are its own crossings: its third finishes it while the player is still on
// the first lap, once however often it crosses again, and the player then finishes second.
TEST_F(RaceTrigger, AnOpponentFinishesOnItsOwnThirdCrossing) {
  Build("Circuits");
  // No Lap(1) comes first: an opponent's crossing counts without waypoints, while the player's
  // needs all six.
  Cross(1);
  Cross(1);
  EXPECT_TRUE(circuit->CarsOnFinishLine.empty());
  Cross(1);
  Cross(1);
  ASSERT_EQ(circuit->CarsOnFinishLine.size(), 1u);
  EXPECT_EQ(circuit->CarsOnFinishLine[0].get(), triggers[1]->gameObject());
  // The four crossings of car 1 leave this at 1, as it follows the player's laps alone.
  EXPECT_EQ(circuit->LapsCount, 1);
  for (int lap = 0; lap < 3; ++lap) {
    Lap(0);
    Cross(0);
  }
  EXPECT_EQ(circuit->Position, 2);
  EXPECT_EQ(circuit->Racing_Status, 0);
}

using RaceHandOffs = EngineFixture;

// What each of the eight race types keeps of the launcher's hand-over (the checkpoint race the
// player too: its place is the player's in the crossing order).
TEST_F(RaceHandOffs, EachTypeTakesItsRow) {
  RacingTypesProfile definition;
  definition.Circuits_KnockoutProfile.TotalLaps = 3;
  // The points come first, then minutes and seconds: 2 and 30 read "02:30:00" on the clock below.
  // The time attack has no points, so 1, 45, 50 reads "01:45:50".
  definition.DriftProfile = {5000, 2, 30, 0};
  definition.TimeAttackProfile = {1, 45, 50};
  GameObject* player = GameObject::Create("Player");
  RaceHandOff h;
  h.Player = player;
  h.RaceReward_Money = 3000;
  h.RaceReward_XP_Points = 400;
  h.RaceReward_Golds = 7;
  h.Distance = 2.5f;
  // The hand-over holds only a pointer, so definition has to outlive the Receive calls in the
  // loop.
  h.definition = &definition;
  struct Row {
    RaceTypeComponent* race;
    bool player, goldAndDistance;
  };
  GameObject* o = GameObject::Create("Races");
  // The checks after the loop pick rows by number and downcast them unchecked: 2 is drift, 3 and 4
  // are the lap races, 5 is the time attack. Changing the order here means changing those too.
  const Row rows[] = {
      {o->AddComponent<Sprint_Racing>(), true, true},       {o->AddComponent<Drag_Racing>(), true, true},
      {o->AddComponent<Drift_Racing>(), true, true},        {o->AddComponent<Circuits_Racing>(), true, false},
      {o->AddComponent<Knockout_Racing>(), true, false},    {o->AddComponent<TimeAttack_Racing>(), false, false},
      {o->AddComponent<SpeedTraps_Racing>(), true, false},  {o->AddComponent<Checkpoints_Racing>(), true, false},
  };
  for (const Row& r : rows) {
    r.race->Receive(h);
    const std::string name = RacingTypesProfile::TypeName(r.race->type());
    EXPECT_EQ(r.race->Player.get(), r.player ? player : nullptr) << name;
    EXPECT_EQ(r.race->RaceReward_Money, 3000) << name;
    EXPECT_EQ(r.race->RaceReward_XP_Points, 400) << name;
    EXPECT_EQ(r.race->RaceReward_Golds, r.goldAndDistance ? 7 : 0) << name;
    EXPECT_TRUE(r.race->Active_Counting_To_Start) << name << " starts counting";
  }
  EXPECT_EQ(static_cast<LapRaceComponent*>(rows[3].race)->TotalLaps, 3);
  EXPECT_EQ(static_cast<LapRaceComponent*>(rows[4].race)->TotalLaps, 3);
  EXPECT_EQ(static_cast<Drift_Racing*>(rows[2].race)->RequiredDriftPoints, 5000.0f);
  EXPECT_EQ(rows[2].race->Clock.Text(), "02:30:00");
  EXPECT_EQ(rows[5].race->Clock.Text(), "01:45:50");
  EXPECT_EQ(rows[5].race->Distance, 2.5f) << "time attack keeps the distance";
}

}  // namespace
