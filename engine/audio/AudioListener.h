#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The ears of the scene, at its object's place and facing its forward axis; the first enabled
// one hears. The volume scales every sound of the running engine.
class AudioListener : public Component {
 public:
  static float volume();
  static void SetVolume(float v);

  // The velocity last measured, in world units per second.
  glm::vec3 velocity() const { return velocity_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class Audio;
  void MeasureVelocity(float dt);

  glm::vec3 lastPosition_{0.0f}, velocity_{0.0f};
  bool measured_ = false;
};

}  // namespace velmora
