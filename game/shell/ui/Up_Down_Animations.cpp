/*
 * Drives the animators found at Start by writing their MotionTime parameter, towards 1 to open and
 * towards 0 to close. Other code raises a flag; Update takes a step each frame and drops the flag
 * once CardMotion::Toward reports true.
 */
#include "game/shell/ui/Up_Down_Animations.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/ui/cards/CardMotion.h"

namespace velmora {

VELMORA_COMPONENT(Up_Down_Animations);

namespace {
float Fps() { return Settings_Master::instance ? Settings_Master::instance->fps : 60.0f; }
}  // namespace

void Up_Down_Animations::Start() {
  MotionTimeFactor = 4.0f;
  animators.clear();
  // Gathered once, so animators added below the card later are not driven until Start runs again.
  for (Animator* a : gameObject()->GetComponentsInChildren<Animator>(false)) animators.emplace_back(a);
  _Card_FunctionA_Ref = gameObject()->GetComponentInChildren<Card_FunctionA_Ref>(true);
  _Card_FunctionB_Ref = gameObject()->GetComponentInChildren<Card_FunctionB_Ref>(true);
}

void Up_Down_Animations::Update() {
  // At 60 fps the step is 4 / 60, about 0.067. The clamp matters below 4 fps: at 2 fps the ratio
  // is 2, which is cut to 1, the whole range.
  const float step = std::clamp(MotionTimeFactor / Fps(), 0.0f, 1.0f);
  if (activateAnimationsNow)
    for (auto& ref : animators) {
      Animator* a = ref.get();
      if (!a) continue;
      a->SetFloat("SpeedMultiplier", 1.0f);
      if (CardMotion::Toward(MotionTime, 1.0f, step)) activateAnimationsNow = false;
      a->SetFloat("MotionTime", MotionTime);
    }
  if (disableAnimationsNow)
    for (auto& ref : animators) {
      Animator* a = ref.get();
      if (!a) continue;
      a->SetFloat("SpeedMultiplier", -1.0f);
      if (CardMotion::Toward(MotionTime, 0.0f, step)) disableAnimationsNow = false;
      a->SetFloat("MotionTime", MotionTime);
    }
  // Checked last, so the step of this frame is still made before the motion stops where it is.
  if (turnoffAnimationsNow) activateAnimationsNow = disableAnimationsNow = turnoffAnimationsNow = false;
}

}  // namespace velmora
