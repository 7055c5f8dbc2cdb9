#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/GlmCodecs.h"
#include "engine/reflect/Record.h"
#include "engine/render/Camera.h"

namespace velmora {

class VirtualCamera;
class OrbitalFollow;
class MultiChannelNoise;

// The open map's cameras: the follow camera on the player's car (its positions from the car's
// camera profile, shake with speed, the nitrous look, the swing to the front while reversing, the
// recentre on request) and the minimap camera above the car, turned with it.
class Camera_Master : public Component {
 public:
  static constexpr float kNitroFieldOfView = 80.0f;
  static constexpr float kEffectSpeed = 7.0f;

  static inline Ref<Camera_Master> instance;

  Ref<VirtualCamera> GameplayCamera;
  Ref<GameObject> CameraContainer;
  Ref<GameObject> Player;
  int currentGear = 0;
  float InitialGameplayCameraFOV = 60.0f;
  float GameplayCameraFOV = 60.0f;
  glm::vec3 Car_CameraPosition{0.0f, 1.8f, 5.5f};
  glm::vec3 AbsCameraOffset{0.0f};
  float cameraFrequencyGain = 0.0f;
  float cameraGainMultiplier = 1.0f;
  float cameraMaxNitroDistance = 0.0f;
  float cameraTargetOffset = 1.0f;
  float CamTransitionsSpeed = 0.175f;
  bool isCameraTransition = false;
  bool SetNewCameraOffset = false;
  bool Trigger_CameraResetAngle = false;
  bool CameraResetAngle = false;
  int CamIndx = 0;
  bool Setup = false;
  bool SetupCameraNitroDistance = false;
  bool SetupCamMode = false;
  bool FreezeCam = false;
  float NitroCamAngleFactor = 2000.0f;
  // The nitrous look: on while a burst burns, off while nitrous is idle.
  bool isCameraEffect_OnNitroActive = false;
  bool isCameraEffect_OnNitroOff = false;
  Ref<Camera> MinimapCamera;
  glm::vec3 MinimapCameraPositionOffset{0.0f, 200.0f, 0.0f};
  glm::vec3 MinimapCameraRotationOffset{90.0f, 0.0f, 0.0f};

  VELMORA_FIELDS(Camera_Master, Car_CameraPosition, cameraGainMultiplier, cameraTargetOffset, CamTransitionsSpeed,
                 Trigger_CameraResetAngle, CamIndx, Setup, FreezeCam, NitroCamAngleFactor,
                 isCameraEffect_OnNitroActive, isCameraEffect_OnNitroOff, MinimapCamera, MinimapCameraPositionOffset,
                 MinimapCameraRotationOffset)

  void Awake() override;
  void Update() override;

 private:
  void CameraSetup();
  void CameraPosition();
  void NitrousEffect();
  void MinimapCameraStep();

  void ChangeCamera();
  void ApplyCameraState();
  void OffsetTransition();
  void SpeedShake();
  void ResetAngle();
  void NitrousOn();
  void NitrousOff();
  void Activate_GameplayCamera(float seconds);

  OrbitalFollow* Orbit() const;
  MultiChannelNoise* Noise() const;
  void SetFieldOfView(float fov) const;
  // The frame's field-of-view step of the nitrous look.
  float NitroRate() const;

};

}  // namespace velmora
