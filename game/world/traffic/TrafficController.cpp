#include "game/world/traffic/TrafficController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/spline/Spline.h"
#include "game/shell/session/MapSession.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/world/roads/MapRoad.h"

namespace velmora {

VELMORA_COMPONENT(TrafficController);

namespace {

constexpr float kTurnSpeed = 9.0f;        // m/s through a turn
constexpr float kLateral = 2.5f;          // m/s² of cornering a calm driver takes
constexpr float kComfortBrake = 3.0f;     // m/s² when stopping for a junction or slowing for a turn
constexpr float kHeadway = 1.2f;          // seconds behind the car ahead
constexpr float kMinGap = 2.5f;           // metres left to the car ahead when stopped
constexpr float kYieldLook = 40.0f;       // how far ahead a junction is looked at
constexpr float kClaim = 20.0f;           // how near the gate a car asks to be let in
constexpr float kImpatient = 10.0f;       // seconds waited before a yielding car takes a clear pad
constexpr float kGapAccepted = 2.5f;      // seconds to the nearest car with the way that a yielding car accepts
constexpr float kSpawnClear = 40.0f;      // no other traffic car this near a new one
constexpr float kStuckLimit = 30.0f;      // seconds stopped before a jammed car is put away unseen
constexpr float kWreckLimit = 3.0f;       // seconds a knocked car lies before it is cleared unseen
constexpr int kSpawnTries = 12;
constexpr float kClearMargin = 5.0f;
constexpr float kOncoming = -0.3f;        // heading cosines below this are oncoming
constexpr float kPlayerHalfLength = 2.3f, kPlayerHalfWidth = 1.0f;
constexpr int kDensity[] = {12, 18, 24, 30, 30};

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

int TrafficController::DensityFor(int quality) {
  return OptionLists::Inside(quality, static_cast<int>(std::size(kDensity))) ? kDensity[quality] : -1;
}

void TrafficController::ApplyQuality() {
  const Settings_Master* settings = Settings_Master::instance.get();
  const int density = settings ? DensityFor(settings->qualitySettings_Database.QualityLvl_Indx) : -1;
  if (density >= 0) targetDensity = density;
}

bool TrafficController::InView(const Camera& camera, const glm::vec3& point) {
  const glm::vec3 d = point - camera.transform()->position();
  const float distance = glm::length(d);
  if (distance > kDrawDistance) return false;
  if (distance < 1e-3f) return true;
  return glm::dot(d / distance, camera.transform()->forward()) > std::cos(glm::radians(kViewHalfAngle));
}

bool TrafficController::MaySpawnAt(const glm::vec3& spot, const glm::vec3& centrePoint, const glm::vec3* player,
                                   const Camera* camera) {
  const float d = Flat(spot, centrePoint);
  if (d < kSpawnNear || d > kSpawnFar) return false;
  // A margin for the player's own move in the step.
  if (player && Flat(spot, *player) < kPlayerClear + kClearMargin) return false;
  return !camera || !InView(*camera, spot);
}

void TrafficController::Awake() {
  if (!instance) instance = Ref<TrafficController>(this);
}

void TrafficController::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void TrafficController::Start() {
  ApplyQuality();
  network_.Build(*Engine::current());
  holders_.assign(network_.junctions.size(), -1);
  std::vector<const Template*> models;
  for (const TemplateRef& t : Cars)
    if (const Template* m = t.get()) models.push_back(m);
    else Log::Error("traffic: no car template \"", t.path, "\"");
  if (models.empty() || network_.lanes.empty()) return;
  for (int i = 0; i < std::max(poolSize, 0); ++i) {
    GameObject* o = Instantiate(models[static_cast<size_t>(i) % models.size()]);
    auto* car = o ? o->GetComponent<TrafficCar>() : nullptr;
    if (!car) continue;
    o->SetActive(false);
    pool_.push_back(Ref<TrafficCar>(car));
  }
}

int TrafficController::currentDensity() const {
  return static_cast<int>(std::count_if(pool_.begin(), pool_.end(), [](const Ref<TrafficCar>& c) {
    return c && c->gameObject()->activeSelf();
  }));
}

void TrafficController::SetSuspended(bool on) {
  suspended_ = on;
  if (!on) return;
  for (const Ref<TrafficCar>& c : pool_)
    if (c && c->gameObject()->activeSelf()) PutAway(*c);
}

void TrafficController::PutAway(TrafficCar& car) {
  for (int& h : holders_)
    if (h >= 0 && pool_[static_cast<size_t>(h)].get() == &car) h = -1;
  car.heldJunction = -1;
  car.gameObject()->SetActive(false);
}

void TrafficController::Spawn(const glm::vec3& centrePoint, const glm::vec3* player, const Camera* camera) {
  auto free = std::find_if(pool_.begin(), pool_.end(), [](const Ref<TrafficCar>& c) {
    return c && !c->gameObject()->activeSelf();
  });
  if (free == pool_.end() || network_.totalLength <= 0) return;
  for (int attempt = 0; attempt < kSpawnTries; ++attempt) {
    float pick = Random::Range(0.0f, network_.totalLength);
    size_t lane = 0;
    while (lane + 1 < network_.lanes.size() && pick > network_.lanes[lane].length) pick -= network_.lanes[lane++].length;
    const TrafficNetwork::Lane& l = network_.lanes[lane];
    const float s = std::clamp(pick, 0.0f, l.length * 0.9f);
    const glm::vec3 spot = l.spline->Point(s);
    if (!MaySpawnAt(spot, centrePoint, player, camera)) continue;
    const bool crowded = std::any_of(pool_.begin(), pool_.end(), [&](const Ref<TrafficCar>& c) {
      return c && c->gameObject()->activeSelf() && glm::distance(c->transform()->position(), spot) < kSpawnClear;
    });
    const bool inJunction = std::any_of(network_.junctions.begin(), network_.junctions.end(), [&](const auto& j) {
      return Flat(j.centre, spot) < j.radius + kSpawnClear * 0.5f;
    });
    if (crowded || inJunction) continue;
    (*free)->gameObject()->SetActive(true);
    (*free)->Place(network_, static_cast<int>(lane), s, l.cruise);
    return;
  }
}

bool TrafficController::JunctionFree(int junction, size_t asking, const std::vector<Seen>& seen, const Seen* player) const {
  const int holder = holders_[static_cast<size_t>(junction)];
  if (holder >= 0 && static_cast<size_t>(holder) != asking) return false;
  const TrafficNetwork::Junction& j = network_.junctions[static_cast<size_t>(junction)];
  auto approaching = [&](const Seen& s) {
    const glm::vec3 to = j.centre - s.position;
    return s.speed > 1.0f && glm::dot(to, s.forward) > 0 &&
           Flat(s.position, j.centre) < j.radius + std::max(10.0f, kGapAccepted * s.speed);
  };
  if (player && approaching(*player)) return false;
  // A car kept waiting long enough takes the next clear moment; the cars with the way brake for it.
  const bool impatient = pool_[asking]->stuckTime() > kImpatient;
  for (size_t k = 0; k < pool_.size(); ++k) {
    const TrafficCar* other = pool_[k].get();
    if (k == asking || !other || !other->gameObject()->activeSelf() || other->wrecked()) continue;
    if (Flat(seen[k].position, j.centre) < j.radius) return false;
    float toGate = 0;
    const TrafficNetwork::Gate* waits = other->lane() >= 0 ? network_.NextGate(other->lane(), other->at(), toGate) : nullptr;
    // First come, first served among the cars that wait for this junction.
    if (waits && waits->junction == junction && toGate < kClaim && other->stuckTime() > pool_[asking]->stuckTime() + 1.0f &&
        FirstInLine(k, toGate))
      return false;
    // A car on the road through that goes on straight has the way.
    // A car behind it on its own lane waits for it anyway.
    if (other->lane() < 0 || other->lane() == pool_[asking]->lane() ||
        network_.lanes[static_cast<size_t>(other->lane())].road != j.major)
      continue;
    float ahead = 0;
    const TrafficNetwork::Gate* gate = network_.NextGate(other->lane(), other->at(), ahead);
    if (!impatient && gate && gate->junction == junction && other->WayAt(*gate) == other->path() && approaching(seen[k]))
      return false;
  }
  return true;
}

bool TrafficController::FirstInLine(size_t i, float toGate) const {
  const TrafficCar& car = *pool_[i];
  const TrafficNetwork::Lane& lane = network_.lanes[static_cast<size_t>(car.lane())];
  for (size_t k = 0; k < pool_.size(); ++k) {
    const TrafficCar* other = pool_[k].get();
    if (k == i || !other || !other->gameObject()->activeSelf() || other->lane() != car.lane()) continue;
    float d = other->at() - car.at();
    if (lane.spline->isClosed() && d < 0) d += lane.length;
    if (d > 0 && d <= toGate) return false;
  }
  return true;
}

float TrafficController::Target(size_t i, const std::vector<Seen>& seen, const Seen* player) {
  TrafficCar& car = *pool_[i];
  const Spline* path = car.path();
  const bool onLane = car.lane() >= 0;
  float v = onLane ? network_.lanes[static_cast<size_t>(car.lane())].cruise : kTurnSpeed;
  // Slower where the way bends.
  const float look = 12.0f;
  const float bend = std::acos(std::clamp(glm::dot(car.heading(), path->Tangent(car.at() + look)), -1.0f, 1.0f));
  if (bend > 0.01f) v = std::min(v, std::sqrt(kLateral * look / bend));

  if (onLane) {
    float ahead = 0;
    const TrafficNetwork::Gate* gate = network_.NextGate(car.lane(), car.at(), ahead);
    if (gate && ahead < kYieldLook) {
      const bool turning = car.WayAt(*gate) != path;
      if (turning) v = std::min(v, std::sqrt(kTurnSpeed * kTurnSpeed + 2 * kComfortBrake * ahead));
      const int j = gate->junction;
      const bool yields = j >= 0 && (turning || network_.lanes[static_cast<size_t>(car.lane())].road != network_.junctions[static_cast<size_t>(j)].major);
      if (yields && car.heldJunction != j) {
        if (ahead < kClaim && FirstInLine(i, ahead) && JunctionFree(j, i, seen, player)) {
          holders_[static_cast<size_t>(j)] = static_cast<int>(i);
          car.heldJunction = j;
        } else {
          v = std::min(v, std::sqrt(2 * kComfortBrake * std::max(0.0f, ahead - 1.0f)));
        }
      }
    }
  }

  // The nearest car ahead in its own track.
  const Seen& me = seen[i];
  auto follow = [&](const Seen& other) {
    const glm::vec3 rel = other.position - me.position;
    const float z = glm::dot(rel, me.forward), x = glm::dot(rel, me.right);
    if (z <= 0 || z > 10.0f + 3.0f * me.speed || std::fabs(x) > me.halfWidth + other.halfWidth + 0.3f) return;
    // Slow enough to stop, braking gently, a headway behind where the car ahead is going.
    const float gap = z - me.halfLength - other.halfLength - kMinGap - other.speed * kHeadway;
    v = std::min(v, std::sqrt(other.speed * other.speed + 2 * kComfortBrake * std::max(0.0f, gap)));
  };
  // Oncoming traffic keeps its own lane; only where a turn swings across it would it seem ahead.
  for (size_t k = 0; k < pool_.size(); ++k)
    if (k != i && pool_[k] && pool_[k]->gameObject()->activeSelf() && glm::dot(seen[k].forward, me.forward) > kOncoming)
      follow(seen[k]);
  if (player) follow(*player);
  return v;
}

void TrafficController::Release(const std::vector<Seen>& seen) {
  for (int& h : holders_) {
    if (h < 0) continue;
    const TrafficCar* car = pool_[static_cast<size_t>(h)].get();
    const int j = static_cast<int>(&h - holders_.data());
    const TrafficNetwork::Junction& junction = network_.junctions[static_cast<size_t>(j)];
    const Seen& s = seen[static_cast<size_t>(h)];
    const bool gone = !car || !car->gameObject()->activeSelf() || car->wrecked() || car->heldJunction != j;
    // Out of the pad and leaving it, the car crosses nobody's way any more.
    const bool past = car && Flat(s.position, junction.centre) > junction.radius &&
                      glm::dot(junction.centre - s.position, s.forward) < 0;
    if (gone || past) {
      if (car && car->heldJunction == j) pool_[static_cast<size_t>(h)]->heldJunction = -1;
      h = -1;
    }
  }
}

void TrafficController::KnockedByPlayer(const Seen& player) {
  for (const Ref<TrafficCar>& c : pool_) {
    if (!c || !c->gameObject()->activeSelf() || c->wrecked()) continue;
    const Transform* t = c->transform();
    const glm::vec3 rel = player.position - t->position();
    if (std::fabs(rel.y) > 2.0f) continue;
    // Just before the bodies meet: a carried body would stop the player like a wall.
    if (std::fabs(glm::dot(rel, t->right())) < c->width * 0.5f + player.halfWidth + 0.15f &&
        std::fabs(glm::dot(rel, t->forward())) < c->length * 0.5f + player.halfLength + 0.3f)
      c->Wreck();
  }
}

void TrafficController::FixedUpdate() {
  const GameObject* around = centre.get();
  if (!around || suspended_ || pool_.empty()) return;
  const glm::vec3 centrePoint = around->transform()->position();
  GameObject* playerCar = MapSession::PlayerCar();
  const Camera* camera = Camera::main();
  Seen playerSeen{};
  if (playerCar) {
    const Transform* t = playerCar->transform();
    const auto* body = playerCar->GetComponent<RigidBody>();
    playerSeen = {t->position(), t->forward(), t->right(), kPlayerHalfLength, kPlayerHalfWidth,
                  body ? glm::length(body->velocity()) : 0.0f};
  }
  const glm::vec3* playerPoint = playerCar ? &playerSeen.position : nullptr;

  std::vector<Seen> seen(pool_.size());
  // A lowered density takes cars away where nobody sees them go.
  int excess = currentDensity() - std::max(targetDensity, 0);
  for (size_t i = 0; i < pool_.size(); ++i) {
    TrafficCar* car = pool_[i].get();
    if (!car || !car->gameObject()->activeSelf()) continue;
    const Transform* t = car->transform();
    const glm::vec3 p = t->position();
    const bool unseen = !camera || !InView(*camera, p);
    const bool jammed = car->stuckTime() > (car->wrecked() ? kWreckLimit : kStuckLimit) && unseen;
    if (Flat(p, centrePoint) > kPutAway || jammed || (excess > 0 && unseen)) {
      --excess;
      PutAway(*car);
      continue;
    }
    car->ShowBody(!camera || glm::distance(p, camera->transform()->position()) < kDrawDistance);
    seen[i] = {p, t->forward(), t->right(), car->length * 0.5f, car->width * 0.5f, car->wrecked() ? 0.0f : car->speed()};
  }
  if (playerCar) KnockedByPlayer(playerSeen);
  Release(seen);
  const float dt = Time::fixedDeltaTime();
  for (size_t i = 0; i < pool_.size(); ++i) {
    TrafficCar* car = pool_[i].get();
    if (!car || !car->gameObject()->activeSelf()) continue;
    if (car->wrecked()) {
      car->Advance(network_, 0, dt);
      continue;
    }
    if (!car->Advance(network_, Target(i, seen, playerCar ? &playerSeen : nullptr), dt)) PutAway(*car);
  }
  if (currentDensity() < std::min(targetDensity, static_cast<int>(pool_.size()))) Spawn(centrePoint, playerPoint, camera);
}

}  // namespace velmora
