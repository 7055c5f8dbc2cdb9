// What the road traffic costs in free drive. Each row starts the desert map as the game does,
// lets its traffic come up around the player's car with N cars wanted, and drives the car round
// the ring highway by AI input (a pure pursuit of the lane at 90 km/h), timing the frames:
// "traffic_drive: traffic N active A realtime Xx ms_per_step Y" (a physics step is 20 ms of game
// time). The last line gives what the traffic adds to a physics step. It reports and never fails.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/shell/session/MapSession.h"
#include "game/world/start/DirectSceneStart.h"
#include "game/world/traffic/TrafficController.h"
#include "tests/support/RingLane.h"

using namespace velmora;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kTargetKmh = 90.0f;

struct Row {
  int traffic;
  double gameSeconds;
  int active = 0;
  double realtime = 0, msPerStep = 0;
};

// Each row in a data folder of its own under the run's, so that no row reads another's saves.
bool RunRow(Row& row, const BenchFolder& run) {
  run.Fresh("traffic" + std::to_string(row.traffic));
  Engine engine;
  if (!DirectSceneStart::Launch("DesertEnvironment")) return false;
  engine.RunFor(12.0);  // the start sequence, and the traffic centred on the car 4 s after it
  GameObject* player = MapSession::PlayerCar();
  TrafficController* traffic = TrafficController::instance.get();
  RingLane lane(engine);
  if (!player || !traffic || lane.points.size() < 10) {
    std::fprintf(stderr, "traffic_drive: the map did not hand over a car, its traffic or its ring\n");
    return false;
  }
  traffic->targetDensity = row.traffic;
  auto* car = player->GetComponent<Car>();
  auto* hub = player->GetComponent<CarController>();
  hub->AiInput = true;
  float s = 0, off = 0;
  auto drive = [&] {
    const glm::vec3 p = player->transform()->position();
    lane.Locate(p, s, off);
    RingLane::Pedals pedals = lane.Pursue(p, player->transform()->forward(), s, car->Speed, kTargetKmh);
    hub->_SteerAxis = pedals.steer;
    hub->_ThrottleAxis = pedals.throttle;
    hub->_BrakeAxis = pedals.brake;
    hub->_HandbrakeAxis = 0.0f;
  };
  // Up to speed and the traffic filled in before the clock runs.
  for (int f = 0; f < 60 * 20; ++f) {
    drive();
    engine.Step(kFrame);
  }
  const int frames = static_cast<int>(row.gameSeconds / kFrame);
  const auto start = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; ++f) {
    drive();
    engine.Step(kFrame);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  row.active = traffic->currentDensity();
  row.realtime = row.gameSeconds / wall;
  row.msPerStep = wall * 1000.0 / (row.gameSeconds / Time::kBaseFixedDelta);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // --quick plays a tenth of the game time per row.
  const double scale = argc > 1 && std::string(argv[1]) == "--quick" ? 0.1 : 1.0;
  const BenchFolder run;
  std::vector<Row> rows = {{0, 120 * scale}, {30, 120 * scale}};
  for (Row& row : rows) {
    if (!RunRow(row, run)) return 1;
    std::printf("traffic_drive: traffic %d active %d realtime %.1fx ms_per_step %.3f\n", row.traffic, row.active,
                row.realtime, row.msPerStep);
    std::fflush(stdout);
  }
  std::printf("traffic_drive: ms_per_step_added_by_30 %.3f\n", rows[1].msPerStep - rows[0].msPerStep);
  return 0;
}
