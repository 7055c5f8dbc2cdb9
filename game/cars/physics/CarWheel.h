#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/cars/physics/Friction.h"
#include "game/cars/physics/Suspension.h"

namespace velmora {

class GameObject;
class ParticleSystem;
class RigidBody;
class Collider;
class Skidmarks;

// One simulated wheel of a car: ground ray, suspension, sub-stepped spin against drive, brake,
// rolling and tyre torques, and the spring and tyre forces pushed into the car's body.
class CarWheel {
 public:
  // The ground under the wheel as the last ray found it.
  struct GroundHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
    Ref<Collider> collider;  // read by the ground effects a frame later, when it may be gone
  };

  CarWheel(GameObject* model, GameObject* carTransform);

  std::string name;
  Ref<GameObject> wheelModel, hubModel, particle;
  Suspension suspension;
  bool useMF52 = true;
  bool useRK4 = false;
  Friction friction;

  float ackerman = 1.2f;
  float camber = 0.0f, toe = 0.0f, caster = 0.0f;
  float maxSteeringAngle = 30.0f;
  float radius = 0.3f;
  float mass = 20.0f;
  float inertia = 1.5f;

  float brakeFraction = 0.5f;
  float brakePressure = 1.0f;
  float handbrakePressure = 1.0f;
  float handbrakeFraction = 0.0f;
  float brakeFrictionTorque = 2000.0f;
  float frictionTorque = 10.0f;
  float rollingCoefficient = 0.015f;
  float grip = 1.0f;

  float driveTorque = 0.0f;
  float brake = 0.0f, handbrake = 0.0f, steering = 0.0f;
  float drivetrainInertia = 0.0f;
  float antiRollInput = 0.0f;

  float angularVelocity = 0.0f;
  float angularRotation = 0.0f;
  float slipRatio = 0.0f;
  float slipAngle = 0.0f;
  float peakSlip = 0.12f;
  float peakAngle = 0.1f;
  float slipVelo = 0.0f;
  float slip = 0.0f;
  bool onGround = false;
  bool blocked = false;
  bool TCS = false;
  bool ABS = false;

  float steeringAngle = 0.0f, toeAngle = 0.0f, camberAngle = 0.0f, ackermanSteering = 0.0f;
  float aligningTorque = 0.0f;
  glm::vec3 frictionForce{0.0f};
  glm::vec3 roadForce{0.0f};
  GroundHit hit;
  Ref<RigidBody> body;
  glm::quat angles{1, 0, 0, 0};
  glm::quat inclinationAngle{1, 0, 0, 0};
  float side = 1.0f;
  glm::vec3 wheelVelo{0.0f};
  glm::vec3 localVelo{0.0f};
  glm::quat localRotation{1, 0, 0, 0};
  glm::quat inverseLocalRotation{1, 0, 0, 0};
  glm::vec3 groundNormal{0.0f, 1.0f, 0.0f};
  glm::vec3 up{0, 1, 0}, right{1, 0, 0}, forward{0, 0, 1};

  glm::quat hubModelSavedRotation{1, 0, 0, 0}, wheelModelSavedRotation{1, 0, 0, 0};
  float Abs_slip = 0.0f, Abs_slipRatio = 0.0f;
  float minSlip = 0.0f, minAbs_slipRatio = 0.0f;
  int groundIndx = -1;
  bool StreetSurface = false;
  // The ground's mark store and the running number of this wheel's last mark (-1: no strip).
  Ref<Skidmarks> skid;
  int lastSkid = -1;
  // The copy of the ground's smoke that follows this wheel, and its 0..1 ramp.
  Ref<GameObject> smoke_VFXObj;
  Ref<ParticleSystem> smoke_VFX;
  bool hasParticle = false, playSmokeVFX = false;
  float fxTime = 0.0f;
  Ref<GameObject> transform;
  glm::vec3 pos{0.0f};
  float brakeTorque = 0.0f;

  // Surface speed read as the tuned model reads it (km/h per metre of radius).
  float Omega() const;
  // How far a drive torque held over the last physics step moved the wheel's speed as Omega reads
  // it (per N m), the tyre's pull back in the implicit spin update included.
  float DriveResponse() const;

  void PhysicsStep();
  void VisualStep();
  // Step 7 of the physics step: spin integration and tyre forces for one physics step.
  void SpinAndTyreForces(float dt, float bodyMass);

 private:
  // Holds a wheel that stands on the ground, as the slip-based tyre can't.
  void StaticGrip(float dt, float bodyMass);
  void CastGroundRay(const glm::vec3& origin, const glm::vec3& direction, float length);
  void SkidMarks();
  void Smoke();
  GameObject* mount() const;
  // A spin in rad/s as the tuned model reads the wheel's speed.
  float ToOmega(float spin) const;
  glm::quat steeredRotation_{1, 0, 0, 0};  // mount rotation times the steer rotation, this step
  float anglesCaster_ = 0.0f, anglesCamber_ = 0.0f;  // the alignment the rotation angles were built for
  glm::vec3 restOffset_{0.0f};  // how far the contact patch has crept since the wheel came to rest
  float driveResponse_ = 0.0f;  // rad/s per N m of drive over the last step
};

}  // namespace velmora
