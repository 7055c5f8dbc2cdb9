#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

struct AnimationKey {
  float time = 0.0f;
  float value = 0.0f;
  VELMORA_FIELDS(AnimationKey, time, value)
};

// One animated property of an object below the animator (path "" is the animator's own),
// linear between keys and held beyond them. Properties: anchoredPosition.x/.y, sizeDelta.x/.y,
// localScale (x and y), localScale.x/.y, localPosition.x/.y/.z, localEulerAngles.x/.y/.z,
// alpha (canvas group, else the image or label colour), fillAmount.
struct AnimationCurve {
  std::string path;
  std::string property;
  std::vector<AnimationKey> keys;
  VELMORA_FIELDS(AnimationCurve, path, property, keys)

  float Evaluate(float t) const;
};

// A clip authored over a normalised time 0..1, sampled at the value of one float parameter;
// or, with a length in seconds, played by the animator itself from the start each time it is
// enabled, once or looping.
struct AnimationClip {
  std::string name;
  std::string timeParameter = "MotionTime";
  float length = 0.0f;
  bool loop = false;
  std::vector<AnimationCurve> curves;
  VELMORA_FIELDS(AnimationClip, name, timeParameter, length, loop, curves)
};

}  // namespace velmora
