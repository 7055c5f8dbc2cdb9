#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"
#include "engine/render/ReflectionProbe.h"

namespace velmora {

// On the player car's probe: takes its picture when switched on and again about every 0.02 / frame
// time seconds (1.2 s at 60 frames per second).
class ReflectionProbeUpdate : public Component {
 public:
  float updateRate = 0.02f;
  Ref<velmora::ReflectionProbe> ReflectionProbe;
  bool hasProbe = false;
  float updateTimer = 0.0f;
  VELMORA_FIELDS(ReflectionProbeUpdate, updateRate)

  void OnEnable() override;
  void Update() override;

 private:
  void TakePicture();
};

}  // namespace velmora
