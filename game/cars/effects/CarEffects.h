#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Documents.h"
#include "engine/core/Ref.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"
#include "game/cars/effects/ExhaustsFlamePosition.h"
#include "game/cars/effects/Rotatable.h"

namespace velmora {

class Animator;
class Camera;
class Car;
class CarController;
class ParticleSystem;

// The visible life of a car body: sparks where it scrapes, flames at the exhausts when the engine
// backfires or nitrous burns, the tyre smoke handed to the wheels, the cockpit or chassis model,
// parts that turn, and a driver who steers and leans.
class CarEffects : public Component {
 public:
  Ref<Camera> mainCamera;
  Ref<GameObject> driver, neckBone;
  Ref<Animator> animator;
  float lookAmmount = 25.0f;
  float gForceAmmount = 3.0f;
  // A smoke effect every wheel copies, in place of its ground's.
  Ref<GameObject> tireSmoke;
  TemplateRef sparkParticle, backFireParticle;
  Ref<ParticleSystem> sparks;
  std::vector<Ref<ExhaustsFlamePosition>> ExhaustsFlamePositions;
  // Requests from nitrous: one backfire now; flames for as long as it stays raised.
  bool hitBackfire = false;
  bool keepHitBackfire = false;
  Ref<GameObject> chassisObject, cockpitObject;
  std::vector<Rotatable> rotatable;
  Ref<Car> car;
  Ref<CarController> carController;
  glm::vec3 driverSavedPosition{0.0f};
  glm::quat neckBoneSavedRotation{1, 0, 0, 0};
  std::vector<Ref<ParticleSystem>> exhaustBackfire;
  float smoothLook = 0.0f;
  bool ClearExhaustsBackfiresNow = false;
  bool UpdateExhaustsBackfirePositionsNow = false;
  bool CreateExhaustsBackfirePositionsNow = false;
  VELMORA_FIELDS(CarEffects, driver, neckBone, animator, lookAmmount, gForceAmmount, tireSmoke, sparkParticle,
                 backFireParticle, hitBackfire, keepHitBackfire, chassisObject, cockpitObject, rotatable)

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& c) override;
  void OnCollisionStay(const Collision& c) override;

 private:
  void ExhaustSetup();
  void TyreSmoke();
  void Models();
  void BackfireFlames();
  void Rotatables();
  void Driver();
  void Sparks(const Collision& c);
};

}  // namespace velmora
