/*
 * Advances the play time each frame, then samples the clips and writes their curve values into the
 * components of the target objects. A clip with a positive length runs on play time, otherwise on
 * its named parameter. Clips and curves apply in list order, so when two write the same property
 * the later one wins.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace velmora {

VELMORA_COMPONENT(Animator);

void Animator::SetFloat(const std::string& name, float value) {
  for (AnimatorParameter& p : parameters)
    if (p.name == name) {
      p.value = value;
      return;
    }
  // An unknown name is added, so a value set from code is kept even when no such parameter was
  // authored.
  parameters.push_back({name, value});
}

float Animator::GetFloat(const std::string& name) const {
  for (const AnimatorParameter& p : parameters)
    if (p.name == name) return p.value;
  return 0.0f;
}

namespace {
void Write(GameObject* o, const std::string& property, float v) {
  RectTransform* r = o->GetComponent<RectTransform>();
  Transform* t = o->transform();
  if (property == "anchoredPosition.x" && r) r->anchoredPosition.x = v;
  else if (property == "anchoredPosition.y" && r) r->anchoredPosition.y = v;
  else if (property == "sizeDelta.x" && r) r->sizeDelta.x = v;
  else if (property == "sizeDelta.y" && r) r->sizeDelta.y = v;
  else if (property == "localScale") t->SetLocalScale({v, v, t->localScale().z});
  else if (property == "localScale.x" || property == "localScale.y") {
    glm::vec3 s = t->localScale();
    // The last letter gives the axis index ('y' - 'x' = 1); reading the vector first keeps the
    // other axes.
    s[property.back() - 'x'] = v;
    t->SetLocalScale(s);
  } else if (property == "localPosition.x" || property == "localPosition.y" || property == "localPosition.z") {
    glm::vec3 p = t->localPosition();
    p[property.back() - 'x'] = v;
    t->SetLocalPosition(p);
  }
  else if (property == "localEulerAngles.x" || property == "localEulerAngles.y" ||
           property == "localEulerAngles.z") {
    glm::vec3 e = t->localEulerAngles();
    e[property.back() - 'x'] = v;
    t->SetLocalEulerAngles(e);
  } else if (property == "alpha") {
    // The first component found takes the alpha, so with a group present the image's own colour is
    // left alone.
    if (auto* g = o->GetComponent<CanvasGroup>()) g->alpha = v;
    else if (auto* i = o->GetComponent<Image>()) i->color.a = v;
    else if (auto* l = o->GetComponent<Text>()) l->color.a = v;
  } else if (property == "fillAmount") {
    if (auto* i = o->GetComponent<Image>()) i->fillAmount = v;
  }
}
}  // namespace

void Animator::LateUpdate() {
  playTime_ += Time::deltaTime();
  Sample();
}

void Animator::Sample() {
  for (const AnimationClip& clip : clips) {
    float t = GetFloat(clip.timeParameter);
    // With length 2 and play time 5, a looping clip is at fmod(2.5, 1) = 0.5; a clip that plays
    // once gives 2.5, which the clamp turns into 1, so it holds its end.
    if (clip.length > 0.0f) t = clip.loop ? std::fmod(playTime_ / clip.length, 1.0f) : playTime_ / clip.length;
    t = std::clamp(t, 0.0f, 1.0f);
    for (const AnimationCurve& c : clip.curves) {
      Transform* target = c.path.empty() ? transform() : transform()->Find(c.path);
      if (target) Write(target->gameObject(), c.property, c.Evaluate(t));
    }
  }
}

}  // namespace velmora
