#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A car's horn: its looping sound plays while the flag is set.
class Horn : public Component {
 public:
  Ref<AudioSource> HornAudio;
  bool isHornPlaying = false;
  int PlayHornIndx = 0;
  VELMORA_FIELDS(Horn, HornAudio, isHornPlaying)

  void Update() override;
};

}  // namespace velmora
