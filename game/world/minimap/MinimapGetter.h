#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Camera;

// On the minimap camera: the camera stays off and its picture is drawn into its render texture
// ten times a second instead of every frame.
class MinimapGetter : public Component {
 public:
  float minimapCameraInterval = 0.1f;
  float timer = 0.0f;
  VELMORA_FIELDS(MinimapGetter, minimapCameraInterval)

  void Start() override;
  void Update() override;

 private:
  Ref<Camera> minimapCamera;
};

}  // namespace velmora
