#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The volume of the scene's effects sounds, set from the audio settings.
class GameplayVFX_Master : public Component {
 public:
  static inline Ref<GameplayVFX_Master> instance;

  Ref<AudioSource> VFX_AudioSource;
  float VFX_Master_Volume = 1.0f;
  bool VFX_Master_Setup = false;
  VELMORA_FIELDS(GameplayVFX_Master, VFX_Master_Volume, VFX_Master_Setup)

  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace velmora
