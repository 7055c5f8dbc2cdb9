#pragma once
#include <memory>

#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// The scene's store of what all cars share: the tyre, brake and wind clips.
class CarEffect_Master : public Component {
 public:
  static inline Ref<CarEffect_Master> instance;

  std::shared_ptr<AudioClip> rollingDirt, AsphaltSkid, DirtSkid, Scrup_Audio, BrakesHiss_Audio, Windrush_Audio;
  VELMORA_FIELDS(CarEffect_Master, rollingDirt, AsphaltSkid, DirtSkid, Scrup_Audio, BrakesHiss_Audio, Windrush_Audio)

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace velmora
