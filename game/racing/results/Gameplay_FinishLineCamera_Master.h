#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class VirtualCamera;

// The finish-line cinematic: a camera rides beside the player's car from the race's start, shows
// at the final crossing with a short slow motion, and the car is brought to a stop.
class Gameplay_FinishLineCamera_Master : public Component {
 public:
  static constexpr float kSetupDelay = 0.25f;
  static constexpr float kSlowDelay = 0.1f, kBackToTimeDelay = 0.25f, kDampingDelay = 0.5f, kStopDelay = 2.0f;
  static constexpr float kSlowScale = 0.1f, kCarDamping = 0.825f;
  static constexpr int kStoppedSpeed = 5;

  static inline Ref<Gameplay_FinishLineCamera_Master> instance;

  Ref<GameObject> FinishLine_CameraContainerParent, FinishLine_CameraContainer;
  Ref<VirtualCamera> FinishLine_VirtualCamera;
  Ref<GameObject> Player;
  int SetupCameraIndx = 0;
  bool SetupCameraNow = false, SetupFinishLineCameraContainerNow = false, Trigger_FinishLine_CameraNow = false;
  bool stopPlayerCar = false, ReduceTimeScaleNow = false, ResetCameraNow = false;
  VELMORA_FIELDS(Gameplay_FinishLineCamera_Master, FinishLine_CameraContainerParent, FinishLine_CameraContainer,
                 SetupCameraIndx, SetupCameraNow, SetupFinishLineCameraContainerNow, Trigger_FinishLine_CameraNow,
                 stopPlayerCar, ReduceTimeScaleNow, ResetCameraNow)

  // One step of the slow-down toward the finish's time scale: 5 % of the gap to 0.25, held at 0.1.
  static float SlowerScale(float scale, bool& done);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void FLCM_SetupCamera();
  void Trigger();
  void StopCar();
};

}  // namespace velmora
