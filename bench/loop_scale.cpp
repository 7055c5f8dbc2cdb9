// How the headless frame loop carries more cars on the desert map. Each row starts the map as the
// game does, puts cars on the ring highway a few lengths apart and drives them by AI input (a
// pure pursuit of the lane at 90 km/h), then times the frames: "loop_scale: cars N realtime Xx
// ms_per_frame Y". The row with "kinematic 30" drives 8 cars and moves 30 kinematic boxes along
// the lane, standing for traffic if traffic ends up kinematic. The last line gives the cost each
// car adds to a frame, between rows. It reports and never fails.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/world/start/DirectSceneStart.h"
#include "game/world/start/Gameplay_Master.h"
#include "tests/support/RingLane.h"

using namespace velmora;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpacing = 30.0f;  // metres along the lane between cars
constexpr float kTargetKmh = 90.0f;

glm::quat Heading(glm::vec3 d) { return glm::angleAxis(std::atan2(d.x, d.z), glm::vec3(0, 1, 0)); }

struct Driver {
  Car* car;
  CarController* hub;
  float s;
};

// A kinematic box carried along the lane at a steady speed.
class TrafficStandIn : public Component {
 public:
  const RingLane* lane = nullptr;
  float s = 0, speed = 25.0f;
  void FixedUpdate() override {
    s += speed * Time::fixedDeltaTime();
    glm::vec3 at = lane->PointAt(s), ahead = lane->PointAt(s + 5.0f);
    auto* body = gameObject()->GetComponent<RigidBody>();
    body->MovePosition(at + glm::vec3(0, 0.8f, 0));
    body->MoveRotation(Heading(ahead - at));
  }
};

struct Row {
  int cars, kinematic;
  double gameSeconds;
  double realtime = 0, msPerFrame = 0;
};

void Place(GameObject* o, const RingLane& lane, float s) {
  glm::vec3 at = lane.PointAt(s);
  auto* body = o->GetComponent<RigidBody>();
  body->SetPosition(at + glm::vec3(0, 0.3f, 0));
  body->SetRotation(Heading(lane.PointAt(s + 10.0f) - at));
  body->SetVelocity(glm::vec3(0));
  body->SetAngularVelocity(glm::vec3(0));
}

// Each row from no saves.
bool RunRow(Row& row, const BenchFolder& run) {
  run.Fresh("data");
  Engine engine;
  if (!DirectSceneStart::Launch("DesertEnvironment")) return false;
  engine.RunFor(5.0);
  Gameplay_Master* master = Gameplay_Master::instance.get();
  if (!master || !master->Player) {
    std::fprintf(stderr, "loop_scale: the map did not hand over a player car\n");
    return false;
  }
  RingLane lane(engine);
  if (lane.points.size() < 10) {
    std::fprintf(stderr, "loop_scale: the map has no ring lane\n");
    return false;
  }
  std::vector<Driver> drivers;
  GameObject* player = master->Player.get();
  const Template* carTemplate = Resources::Load("Cars/PlayerCars/Velmora/Sandstorm");
  const int full = row.cars - row.kinematic;
  for (int i = 0; i < full; ++i) {
    float s = 100.0f + kSpacing * static_cast<float>(i);
    GameObject* o = i == 0 ? player : Instantiate(carTemplate, lane.PointAt(s), glm::quat(1, 0, 0, 0));
    if (!o) return false;
    Place(o, lane, s);
    auto* hub = o->GetComponent<CarController>();
    hub->AiInput = true;
    drivers.push_back({o->GetComponent<Car>(), hub, s});
  }
  for (int i = 0; i < row.kinematic; ++i) {
    GameObject* o = GameObject::Create("Traffic");
    auto* body = o->AddComponent<RigidBody>();
    body->isKinematic = true;
    body->mass = 1400.0f;
    o->AddComponent<BoxCollider>()->SetSize({1.9f, 1.5f, 4.5f});
    auto* mover = o->AddComponent<TrafficStandIn>();
    mover->lane = &lane;
    mover->s = 100.0f + kSpacing * static_cast<float>(full + i);
    o->transform()->SetPosition(lane.PointAt(mover->s));
  }
  auto drive = [&] {
    for (Driver& d : drivers) {
      glm::vec3 p = d.car->transform()->position();
      float off = 0;
      lane.Locate(p, d.s, off);
      RingLane::Pedals pedals = lane.Pursue(p, d.car->transform()->forward(), d.s, d.car->Speed, kTargetKmh);
      d.hub->_SteerAxis = pedals.steer;
      d.hub->_ThrottleAxis = pedals.throttle;
      d.hub->_BrakeAxis = pedals.brake;
      d.hub->_HandbrakeAxis = 0.0f;
    }
  };
  // Up to speed before the clock runs.
  for (int f = 0; f < 180; ++f) {
    drive();
    engine.Step(kFrame);
  }
  const int frames = static_cast<int>(row.gameSeconds / kFrame);
  auto start = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; ++f) {
    drive();
    engine.Step(kFrame);
  }
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  row.realtime = row.gameSeconds / wall;
  row.msPerFrame = wall * 1000.0 / frames;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // --quick plays a tenth of the game time per row (--scale F: F times it); --cars N runs only the rows of N cars.
  double scale = 1.0;
  int only = 0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--quick") scale = 0.1;
    else if (a == "--scale" && i + 1 < argc) scale = std::atof(argv[++i]);
    else if (a == "--cars" && i + 1 < argc) only = std::atoi(argv[++i]);
  }
  const BenchFolder run;
  std::vector<Row> rows = {{1, 0, 300}, {8, 0, 60}, {38, 0, 30}, {38, 30, 30}, {80, 0, 20}};
  if (only) std::erase_if(rows, [&](const Row& r) { return r.cars != only; });
  for (Row& row : rows) {
    row.gameSeconds *= scale;
    if (!RunRow(row, run)) return 1;
    std::printf("loop_scale: cars %d realtime %.1fx ms_per_frame %.3f", row.cars, row.realtime, row.msPerFrame);
    if (row.kinematic) std::printf(" kinematic %d", row.kinematic);
    std::printf("\n");
    std::fflush(stdout);
  }
  // The cost of one more car between the full rows: even when the cost grows linearly.
  std::printf("loop_scale: ms_per_extra_car");
  if (rows.empty()) return 0;
  const Row* last = &rows[0];
  for (const Row& row : rows) {
    if (row.kinematic || row.cars == last->cars) continue;
    std::printf(" %d-%d %.4f", last->cars, row.cars, (row.msPerFrame - last->msPerFrame) / (row.cars - last->cars));
    last = &row;
  }
  std::printf("\n");
  return 0;
}
