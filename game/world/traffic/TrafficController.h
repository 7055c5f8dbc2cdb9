#pragma once
#include <glm/glm.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/world/traffic/TrafficCar.h"
#include "game/world/traffic/TrafficNetwork.h"

namespace velmora {

class Camera;

// The road traffic around a centre point (the player's car): a fixed pool of cars made when it
// starts, of which it keeps targetDensity on the lanes. Cars appear 150 to 600 m from the centre,
// never nearer than 150 m to the player and never where the camera sees them, and are put away
// beyond 650 m; they keep their lanes, brake for what is ahead and yield at junctions.
class TrafficController : public Component {
 public:
  static inline Ref<TrafficController> instance;

  static constexpr float kSpawnNear = 150.0f, kSpawnFar = 600.0f, kPutAway = 650.0f, kPlayerClear = 150.0f;
  // A traffic car is drawn this far from the camera; beyond it the camera cannot see it.
  static constexpr float kDrawDistance = 400.0f;
  static constexpr float kViewHalfAngle = 60.0f;  // degrees: the widest screen's frustum and a margin

  std::vector<TemplateRef> Cars;
  int poolSize = 30;
  int targetDensity = 20;
  Ref<GameObject> centre;  // the traffic lives around it
  VELMORA_FIELDS(TrafficController, Cars, poolSize, targetDensity)

  int currentDensity() const;
  const std::vector<Ref<TrafficCar>>& pool() const { return pool_; }
  const TrafficNetwork& network() const { return network_; }
  // Suspended, every car is put away and none appears until it resumes.
  void SetSuspended(bool on);
  bool suspended() const { return suspended_; }

  // The target density the quality level (0 lowest) asks for; none outside the levels.
  static int DensityFor(int quality);
  // Takes the target density from the stored quality settings.
  void ApplyQuality();
  static bool InView(const Camera& camera, const glm::vec3& point);
  static bool MaySpawnAt(const glm::vec3& spot, const glm::vec3& centre, const glm::vec3* player, const Camera* camera);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  struct Seen {
    glm::vec3 position, forward, right;
    float halfLength, halfWidth, speed;
  };
  void PutAway(TrafficCar& car);
  void Spawn(const glm::vec3& centrePoint, const glm::vec3* player, const Camera* camera);
  float Target(size_t i, const std::vector<Seen>& seen, const Seen* player);
  // No car of its lane stands between it and the junction's gate.
  bool FirstInLine(size_t i, float toGate) const;
  bool JunctionFree(int junction, size_t asking, const std::vector<Seen>& seen, const Seen* player) const;
  void Release(const std::vector<Seen>& seen);
  void KnockedByPlayer(const Seen& player);

  TrafficNetwork network_;
  std::vector<Ref<TrafficCar>> pool_;
  std::vector<int> holders_;  // per junction: the pool index of the car let in, or -1
  bool suspended_ = false;
};

}  // namespace velmora
