// A headless drag and a headless sprint of the desert series on the player's car alone (the
// opponents' slots left empty): the wall time per second of race (goal under 10 ms, a race at
// least 100 times faster than real time), the game time from the join to "GO!" and from Quit to
// free drive. The drag is driven on the throttle with up-shifts in the gauge's band, the sprint
// on the throttle for its first seconds and then put over its waypoints to the line. It reports
// and never fails.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "bench/BenchFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/physics/CarController.h"
#include "game/racing/flow/GamePlayRacing_Master.h"
#include "game/racing/hud/DragRace_HUD.h"
#include "game/racing/icons/RaceIconProfile.h"
#include "game/racing/results/GamePlay_RacingStatus_Master.h"
#include "game/racing/template/Markers.h"
#include "game/racing/template/Waypoints_Ref.h"
#include "game/racing/types/RaceTypeComponent.h"
#include "game/world/start/DirectSceneStart.h"
#include "game/world/start/Gameplay_Master.h"
#include "tests/support/HomeSaves.h"

using namespace velmora;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSprintDriveSeconds = 10.0f;

struct Row {
  double wallPerRaceSecond = 0, joinToGo = 0, resultsToDrive = 0;
  bool finished = false;
};

bool StepUntil(Engine& engine, const std::function<bool()>& done, float limit) {
  const float end = Time::time() + limit;
  while (Time::time() < end) {
    engine.Step(kFrame);
    if (done()) return true;
  }
  return false;
}

// One race from the join to free drive; drive runs the race's frames and says whether it finished.
Row Race(Engine& engine, const std::string& path, const std::function<bool(RaceTypeComponent&)>& drive) {
  Row row;
  GamePlayRacing_Master* launcher = GamePlayRacing_Master::instance.get();
  RaceIconProfile* icon = launcher ? launcher->FindRace(path) : nullptr;
  if (!icon || !icon->RacingTypesProfile) return row;
  icon->RacingTypesProfile->CarDifficultyLvl_Stage = 0;  // no opponents
  const float joined = Time::time();
  if (!launcher->JoinRaceAt(path)) return row;
  RaceTypeComponent* race = nullptr;
  if (!StepUntil(engine, [&] { return (race = launcher->RunningRace()) && race->ActiveRacing; }, 30.0f)) return row;
  row.joinToGo = Time::time() - joined;
  const float started = Time::time();
  const auto wall = std::chrono::steady_clock::now();
  row.finished = drive(*race);
  const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
  row.wallPerRaceSecond = wallSeconds / std::max(1e-6, static_cast<double>(Time::time() - started));
  GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get();
  if (!row.finished || !results) return row;
  const float quit = Time::time();
  results->RacingStatusManager_QuitRace();
  GameObject* car = Gameplay_Master::instance->Player.get();
  StepUntil(engine, [&] { return !launcher->inRacing && !launcher->CarInRace(car); }, 30.0f);
  row.resultsToDrive = Time::time() - quit;
  StepUntil(engine, [] { return false; }, 3.0f);
  return row;
}

bool Drag(Engine& engine, RaceTypeComponent&) {
  DragRace_HUD* gauge = DragRace_HUD::instance.get();
  auto* hub = Gameplay_Master::instance->Player->GetComponent<CarController>();
  GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get();
  ScriptedInput::Set("Vehicle/Throttle", 1.0f);
  const bool done = StepUntil(
      engine,
      [&] {
        ScriptedInput::Clear("Vehicle/ShiftUp");
        if (gauge && gauge->isPerfectShift && hub && hub->Gear >= 1) ScriptedInput::Set("Vehicle/ShiftUp", 1.0f);
        return results->isRaceFinishLine_Stage;
      },
      120.0f);
  ScriptedInput::ClearAll();
  return done;
}

bool Sprint(Engine& engine, RaceTypeComponent& race) {
  GameObject* car = Gameplay_Master::instance->Player.get();
  ScriptedInput::Set("Vehicle/Throttle", 1.0f);
  StepUntil(engine, [] { return false; }, kSprintDriveSeconds);
  ScriptedInput::ClearAll();
  auto* body = car->GetComponent<RigidBody>();
  auto put = [&](GameObject* marker) {
    body->SetPosition(marker->transform()->position() + glm::vec3(0, 0.6f, 0));
    body->SetRotation(marker->transform()->rotation());
    body->SetVelocity(glm::vec3(0));
    StepUntil(engine, [] { return false; }, 0.25f);
  };
  for (Waypoints_Ref* w : race.gameObject()->GetComponentsInChildren<Waypoints_Ref>(true)) put(w->gameObject());
  for (FinishLine* line : race.gameObject()->GetComponentsInChildren<FinishLine>(true)) put(line->gameObject());
  GamePlay_RacingStatus_Master* results = GamePlay_RacingStatus_Master::instance.get();
  return StepUntil(engine, [&] { return results->isRaceFinishLine_Stage; }, 10.0f);
}

void Print(const char* name, const Row& r) {
  std::printf("race_flow: %-6s finished %s  wall_ms_per_race_s %.2f (x%.0f real time)  join_to_go_s %.2f  quit_to_drive_s %.2f\n",
              name, r.finished ? "yes" : "no", r.wallPerRaceSecond * 1000.0,
              r.wallPerRaceSecond > 0 ? 1.0 / r.wallPerRaceSecond : 0.0, r.joinToGo, r.resultsToDrive);
}

}  // namespace

int main() {
  const BenchFolder folder;
  if (!HomeSaves::Learner(folder.dir() + "/Resources/", "B1", HomeSaves::kFirstRaceDone)) {
    std::printf("race_flow: could not write the player's saves\n");
    return 0;
  }
  {
    Engine engine(EngineOptions{});
    if (!DirectSceneStart::Launch("DesertEnvironment")) {
      std::printf("race_flow: the map did not start\n");
      return 0;
    }
    StepUntil(engine, [] { return false; }, 10.0f);
    Print("drag", Race(engine, "Dune_Crew/Drag_Racing_1", [&](RaceTypeComponent& r) { return Drag(engine, r); }));
    Print("sprint", Race(engine, "Dune_Crew/Sprint_Racing_1", [&](RaceTypeComponent& r) { return Sprint(engine, r); }));
  }
  return 0;
}
