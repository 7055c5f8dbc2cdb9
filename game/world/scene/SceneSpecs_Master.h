#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The scene's rim metalness, handed to the player car's rims 4 s after the scene starts and 2 s
// after the rims shop closes.
class SceneSpecs_Master : public Component {
 public:
  static inline Ref<SceneSpecs_Master> instance;

  float Rims_MetalnessValue = 0.5f;
  bool ReSetupSceneSpecsNow = false;
  bool SetupSceneSpecsNow = false;
  VELMORA_FIELDS(SceneSpecs_Master, Rims_MetalnessValue, ReSetupSceneSpecsNow, SetupSceneSpecsNow)

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SceneSpecs_Master_Setup();
  void Activate_SetupSceneSpecs(float seconds);
};

}  // namespace velmora
