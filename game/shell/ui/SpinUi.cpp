/*
 * Turns the object in one of two ways, chosen by spin360: a fixed 1.5 degrees per Update, or timed
 * full turns that wait between rounds.
 */
#include "game/shell/ui/SpinUi.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/shell/settings/Settings_Master.h"

namespace velmora {

VELMORA_COMPONENT(SpinUi);

void SpinUi::Start() {
  spinSpeedFactor = 600.0f;
  ZAxis = transform()->localEulerAngles().z;
  spining360Active = true;
  activateSpin360 = true;
}

void SpinUi::Update() {
  glm::vec3 e = transform()->localEulerAngles();
  if (!spin360) {
    transform()->SetLocalEulerAngles({e.x, e.y, e.z - 1.5f});
    return;
  }
  if (activateSpin360 && spining360Active) {
    const float fps = Settings_Master::instance ? Settings_Master::instance->fps : 60.0f;
    // At 60 fps this adds 600 / 60 = 10 degrees, so a turn takes 36 Updates, about 0.6 s.
    ZAxis += spinSpeedFactor / fps;
    if (ZAxis >= 360.0f) {
      // Zero looks the same as 360, so the icon rests upright during the 0.35 s pause.
      ZAxis = 0.0f;
      activateSpin360 = false;
      Invoke(0.35f, [this] {
        ZAxis = 0.0f;
        activateSpin360 = true;
      });
    }
  }
  transform()->SetLocalEulerAngles({e.x, e.y, -ZAxis});
}

}  // namespace velmora
