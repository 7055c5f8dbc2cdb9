#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

class GameObject;
class Skidmarks;

// The scene's store of what all cars share: the tyre, brake, wind and whoosh clips, a skid-mark
// store and a tyre-smoke effect per kind of ground (0 asphalt, 1 dirt).
class CarEffect_Master : public Component {
 public:
  static inline Ref<CarEffect_Master> instance;

  std::shared_ptr<AudioClip> rollingDirt, AsphaltSkid, DirtSkid, Scrup_Audio, BrakesHiss_Audio, Windrush_Audio,
      Whooshing_Audio;
  std::vector<Ref<Skidmarks>> skidmarks;
  // Each carries the ground's smoke as a particle system that the wheels copy.
  std::vector<Ref<GameObject>> ParticleSystems;
  std::vector<int> skidmarksIndexes;
  int LastGroundIndx = -1, LastParticleIndx = -1;
  VELMORA_FIELDS(CarEffect_Master, rollingDirt, AsphaltSkid, DirtSkid, Scrup_Audio, BrakesHiss_Audio, Windrush_Audio,
                 Whooshing_Audio, skidmarks, ParticleSystems)

  // Lays a mark in the ground's store; the store's result (see Skidmarks), -1 for a ground
  // without a store.
  int AddSkidMark(const glm::vec3& pos, const glm::vec3& normal, float intensity, int lastIndex, int groundIndex);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace velmora
