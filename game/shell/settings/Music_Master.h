/*
 * Declares a single-instance audio component that takes volume changes through a one-shot flag.
 */
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The persistent music player.
class Music_Master : public Component {
 public:
  static inline Ref<Music_Master> instance;

  Ref<AudioSource> Music_AudioSource;
  float Music_Master_Volume = 1.0f;
  // Set this after changing the volume: Update copies the value only then, and clears the flag.
  bool Music_Master_Setup = false;

  VELMORA_FIELDS(Music_Master, Music_Master_Volume, Music_Master_Setup)

  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace velmora
