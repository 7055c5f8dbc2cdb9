#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"
#include "engine/ui/AnimationClip.h"

namespace velmora {

struct AnimatorParameter {
  std::string name;
  float value = 0.0f;
  VELMORA_FIELDS(AnimatorParameter, name, value)
};

// Named float parameters driving authored clips: after the frame's updates every clip is
// sampled at its time parameter (clamped to 0..1), or at its own play time, and written onto
// its objects.
class Animator : public Component {
 public:
  std::vector<AnimationClip> clips;
  std::vector<AnimatorParameter> parameters;
  VELMORA_FIELDS(Animator, clips, parameters)

  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  void OnEnable() override { playTime_ = 0.0f; }
  void LateUpdate() override;
  void Sample();

 private:
  float playTime_ = 0.0f;  // seconds since enabled, for the clips that play by themselves
};

}  // namespace velmora
