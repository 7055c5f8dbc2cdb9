/*
 * Drives an AI copy of the player's car along the ring lane and measures the traffic around it.
 * Run loads the map through RaceLab::StartMap, waits for the traffic to start, swaps the cars, and
 * restarts the traffic round the new one before it measures anything. The loop then steps the
 * engine at 60 frames a second and compares each pool slot with its state a frame earlier, which
 * is how it notices a car appearing. The figures go into the TrafficLine, also when the run fails
 * because a car appeared in view.
 */
#include "tools/racelab/FreeDriveLab.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineController.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/racing/ai/Ai_AutoDrive_I.h"
#include "game/racing/ai/Ai_Profile.h"
#include "game/racing/ai/Ai_Steering_Handler.h"
#include "game/shell/session/MapSession.h"
#include "game/world/roads/MapRoad.h"
#include "game/world/roads/MapRoadLane.h"
#include "game/world/traffic/TrafficController.h"
#include "tools/racelab/LabDataFolder.h"
#include "tools/racelab/RaceLab.h"

namespace velmora {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLead = 20.0f;

// Takes the first forward lane found under the road with id "ring"; null when there is none or
// when that lane carries no Spline.
const Spline* RingLane(const Engine& engine) {
  for (const MapRoadLane* lane : engine.FindAll<MapRoadLane>(true)) {
    const auto* road = lane->gameObject()->GetComponentInParent<MapRoad>();
    if (lane->forward && road && road->roadId == "ring") return lane->gameObject()->GetComponent<Spline>();
  }
  return nullptr;
}

// The AI copy of the player's car on the lane, driving, in the player's place.
GameObject* AiInPlayersSeat(GameObject* player, const Spline* lane, std::string& error) {
  const auto* profile = player->GetComponent<Car_Profile>();
  const std::string path = "Cars/OtherCars/Original-Ai/" + (profile ? profile->CarBrand + "/" + profile->CarName : "");
  const float s = lane->NearestDistance(player->transform()->position());
  const glm::vec3 at = lane->Point(s), ahead = lane->Tangent(s);
  // Set down 0.3 m above the lane and turned about the vertical to face along it: a tangent along
  // +z gives a yaw of 0, along +x 90 degrees.
  GameObject* car = Instantiate(Resources::Load(path), at + glm::vec3(0, 0.3f, 0),
                                glm::angleAxis(std::atan2(ahead.x, ahead.z), glm::vec3(0, 1, 0)));
  auto* driver = car ? car->GetComponentInChildren<Ai_AutoDrive_I>(true) : nullptr;
  auto* root = car ? car->GetComponentInChildren<Ai_Profile>(true) : nullptr;
  // Tested before the player's car is touched, so a failure leaves it active and still in the
  // session.
  if (!driver || !root) {
    error = path + " is no AI car";
    return nullptr;
  }
  auto* guide = GameObject::Create("FreeDriveGuide")->AddComponent<SplineController>();
  guide->spline = const_cast<Spline*>(lane);
  // The guide starts 20 m ahead of the car. Wrapping matters near the seam: at 990 m on a closed
  // 1000 m lane it stands at 10 m.
  guide->position = lane->Wrap(s + kLead);
  guide->Place();
  driver->splineController = guide;
  driver->Setup = true;
  car->GetComponent<CarController>()->AiInput = true;
  root->SetEnabled(true);
  if (auto* steering = car->GetComponentInChildren<Ai_Steering_Handler>(true)) steering->SetEnabled(true);
  player->SetActive(false);
  // From here the session's player is the copy.
  MapSession::current->Player = car;
  return car;
}

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

bool FreeDriveLab::Run(const RaceLabOptions& options, TrafficLine& out, std::string& error) {
  out = TrafficLine();
  // Declared before the engine so that it is destroyed after it: the folder is still there while
  // the engine shuts down.
  LabDataFolder data;
  Engine engine;
  // Seeded before the map starts, so random draws made while loading follow the seed too.
  Random::InitState(options.seed);
  if (!RaceLab::StartMap(engine, error)) return false;
  TrafficController* traffic = nullptr;
  // Waits at most 15 simulated seconds, reading the instance again each frame because it may
  // appear only after some steps.
  for (float t = 0; t < 15 && !(traffic && traffic->centre); t += kFrame) {
    engine.Step(kFrame);
    traffic = TrafficController::instance.get();
  }
  if (!traffic || !traffic->centre) {
    error = "the map's traffic did not start";
    return false;
  }
  // The pool's size is the upper limit of cars on the road, so a larger request is refused, not
  // quietly cut down.
  if (options.traffic > static_cast<int>(traffic->pool().size())) {
    error = "--traffic " + std::to_string(options.traffic) + " is more than the pool's " +
            std::to_string(traffic->pool().size()) + " cars";
    return false;
  }
  const Spline* lane = RingLane(engine);
  if (!lane) {
    error = "the map has no ring lane";
    return false;
  }
  GameObject* car = AiInPlayersSeat(MapSession::PlayerCar(), lane, error);
  if (!car) return false;
  // The traffic starts again around the car in its new place.
  traffic->centre = car;
  traffic->targetDensity = options.traffic;
  traffic->SetSuspended(true);
  traffic->SetSuspended(false);

  const auto& pool = traffic->pool();
  // Nothing counts as active at first, so cars already out in the first measured frame are treated
  // as appearing then.
  std::vector<bool> wasActive(pool.size(), false), counted(pool.size(), false);
  std::vector<float> laneError;
  int inView = 0;
  const int frames = options.seconds * 60;
  const auto wallStart = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; ++f) {
    engine.Step(kFrame);
    const glm::vec3 player = car->transform()->position();
    const Camera* camera = Camera::main();
    for (size_t i = 0; i < pool.size(); ++i) {
      const TrafficCar* c = pool[i].get();
      const bool active = c && c->gameObject()->activeSelf();
      if (active && !wasActive[i]) {
        const glm::vec3 p = c->transform()->position();
        const float d = Flat(p, player);
        // A negative spawnMin means that no car has appeared yet.
        out.spawnMin = out.spawnMin < 0 ? d : std::min(out.spawnMin, d);
        if (camera && TrafficController::InView(*camera, p)) ++inView;
        // A pool slot is used again, so a car that reappears can be counted as stuck once more.
        counted[i] = false;
      }
      // Stored before the early continue, or a wrecked car would look newly appeared in every
      // frame.
      wasActive[i] = active;
      if (!active || c->wrecked()) continue;
      // One long stand counts once per appearance, however many frames it lasts.
      if (c->stuckTime() > kStuckFor && !counted[i]) {
        counted[i] = true;
        ++out.stuck;
      }
      // Every sixth frame is ten samples a second for each car.
      if (f % 6 == 0) laneError.push_back(glm::distance(c->transform()->position(), c->path()->Point(c->at())));
    }
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  out.realtime = wall > 0 ? options.seconds / wall : 0;
  out.active = traffic->currentDensity();
  if (!laneError.empty()) {
    // Index of the 95th percentile: 200 samples give 190. nth_element puts just that value in
    // place without a full sort.
    const size_t k = std::min(laneError.size() - 1, laneError.size() * 95 / 100);
    std::nth_element(laneError.begin(), laneError.begin() + static_cast<long>(k), laneError.end());
    out.laneP95 = laneError[k];
  }
  if (inView > 0) {
    error = std::to_string(inView) + " traffic cars appeared where the camera saw them";
    return false;
  }
  return true;
}

}  // namespace velmora
