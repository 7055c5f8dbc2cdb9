#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"
#include "game/demo/CamMode.h"

namespace velmora {

class Camera;
class RigidBody;

// The demo's camera: follows `target` in one of four modes (chase, fixed, spring-mounted,
// tracking spectator) and offers a keyboard free camera. Drives its own object and the
// Camera on it.
class CarCamera : public Component {
 public:
  // A damped spring that smooths a position.
  struct Spring {
    bool enabled = true;
    float mass = 50.0f;
    float damping = 1000.0f;
    float stiffness = 100000.0f;
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    bool initialized = false;

    VELMORA_FIELDS(Spring, enabled, mass, damping, stiffness)

    glm::vec3 GetPosition(const glm::vec3& desired);
    void Reset();
    void Initialize(const glm::vec3& p);
  };

  // Speed-dependent look-ahead of the spectator aim.
  struct Tracking {
    bool enabled = true;
    float trackingAmmount = 50.0f;
    float trackingDamp = 0.16f;
    float trackingYDamp = 0.5f;
    float trackingMinVel = 50.0f;  // km/h
    float trackingVel = 100.0f;    // km/h
    float trackingYSmooth = 0.0f;
    glm::vec3 tracking{0.0f};
    glm::vec3 smoothTracking{0.0f};
    glm::vec3 smoothVelo{0.0f};

    VELMORA_FIELDS(Tracking, enabled, trackingAmmount, trackingDamp, trackingYDamp, trackingMinVel, trackingVel)

    glm::vec3 GetPosition(const RigidBody& body);
  };

  // A smoothed random offset.
  struct Shake {
    bool enabled = true;
    float shakeRange = 10.0f;
    float shakeAmmount = 0.5f;
    float shakeDamp = 0.2f;
    float ZBlend = 0.2f;
    glm::vec3 smoothNoise{0.0f};

    VELMORA_FIELDS(Shake, enabled, shakeRange, shakeAmmount, shakeDamp, ZBlend)

    glm::vec3 GetPosition();
  };

  // Settings of a tracking camera no step reads.
  struct TrackingCam {
    float shakeMagnitude = 1.5f, shakeMagnitudeMin = 0.0f;
    float shakeFrequency = 12.0f, shakeFrequencyMin = 0.0f;
    float shakeScreenVelocity = 12.0f, shakeScreenVelocityMin = 0.0f;
    glm::vec3 TargetSplineChaseDir{0.0f};
    float TrackingLag = -0.3f;
    float TrackingLagSmoothening = 0.9f;
    float TrackingErrorFrequency = 2.0f;
    float TrackingErrorCorrectionSpeed = 1.0f;
    float TrackingErrorMagnitude = 0.0f;
  };

  static inline Ref<CarCamera> instance;

  Ref<GameObject> target;
  CamMode camMode = CamMode::Chase;
  bool trackMode = false;
  glm::vec3 positionOffset{0.0f, 2.0f, -5.0f};  // behind the car in the chase and free cameras
  glm::vec3 rotationOffset{10.0f, 0.0f, 0.0f};
  glm::vec3 lookPoint{0.0f, 1.0f, 0.0f};
  float pitchDamping = 2.0f, yawDamping = 2.0f;
  float spectatorMinFov = 2.0f, spectatorMaxFov = 20.0f;
  float spectatorMaxRange = 70.0f;
  float spectatorDamping = 0.15f;
  Ref<GameObject> cameraLocations;
  std::vector<Ref<GameObject>> cameraPositions;
  Ref<GameObject> closestPosition;
  std::vector<Ref<GameObject>> localTransforms;
  float localTransformsHeight = 0.0f;
  bool collisionDetection = false;
  std::string rtHorizontal = "HorizontalR", rtVertical = "VerticalR";
  float fov = 60.0f, prevFov = 60.0f;
  bool fovReset = false, fovStored = false;
  bool freeMode = false;
  glm::vec3 keypadOffset{0.0f}, keypadRotation{0.0f};
  float keypadFov = 0.0f;
  CamMode prevCamMode = CamMode::Chase;
  glm::vec3 dampPosition{0.0f};
  glm::vec3 rotationAngles{0.0f};
  glm::quat currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
  Shake shake;
  Tracking tracking;
  Spring spring;
  TrackingCam trackingCam;

  VELMORA_FIELDS(CarCamera, target, camMode, trackMode, positionOffset, rotationOffset, lookPoint, pitchDamping,
                 yawDamping, spectatorMinFov, spectatorMaxFov, spectatorMaxRange, spectatorDamping, cameraLocations,
                 localTransforms, localTransformsHeight, collisionDetection, rtHorizontal, rtVertical, shake, tracking,
                 spring)

  bool ControlAiVehicle() const { return controlAiVehicle; }
  void SetControlAiVehicle(bool on) { controlAiVehicle = on; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  void CollectCameras();
  void SpectatorCam();
  void ChaseCam();
  void ChaseCam2();
  void ChaseCam3();
  // The spot nearest the target; null without target or spots.
  Ref<GameObject> GetClosestCameraPosition() const;
  // Whether a world point lies inside the main camera's view.
  bool PointVisible(const glm::vec3& p) const;
  void ResetFov();

 private:
  Camera* camera() const;
  void KeepSpotsInTheWorld();
  void StoreFov();
  void RestoreStoredFov();
  void FreeCamera();

  bool controlAiVehicle = false;
  bool freeTogglePending_ = false;
};

}  // namespace velmora
