#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/ReflectionProbe.h"

namespace velmora {

// The map's lighting: its sun, its reflection probe, taken once 6.5 s after the scene starts with
// the gameplay camera's layers, and its post-processing volume.
class Lighting_Master : public Component {
 public:
  static inline Ref<Lighting_Master> instance;

  Ref<velmora::Light> Light;
  Ref<velmora::ReflectionProbe> ReflectionProbe;
  Ref<PostProcessVolume> Volume;
  bool SetupLightingNow = false;
  VELMORA_FIELDS(Lighting_Master, SetupLightingNow)

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetupLighting();
  void Render_ReflectionProbe(float seconds);
};

}  // namespace velmora
