#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "game/cars/recorder/CarRecordProfile.h"

namespace velmora {

// Stages the playback of several recorded cars in one scene, each after its own delay, and
// hides a camera rig after a delay: a take is loaded 0.3 to 0.5 s before its car plays, rewound
// and the car switched on 0.1 to 0.3 s before, played from 0.
class carRecorder_Manager : public Component {
 public:
  std::vector<CarRecordProfile> CarRecordProfiles;
  bool Activate_CarRecorder_Manager = false;
  Ref<GameObject> CameraContainer;
  float PlayCameraAfter = 0.0f;
  VELMORA_FIELDS(carRecorder_Manager, CarRecordProfiles, Activate_CarRecorder_Manager, CameraContainer,
                 PlayCameraAfter)

  void Update() override;

 private:
  void Stage(CarRecordProfile& p, float dt);
  void Camera(float dt);
};

}  // namespace velmora
