/*
 * Lays a list of arrows along the spline once, coloured by how sharply the line bends, then shows
 * only the stretch near the runner with a pool of reused objects. Each frame ShowStretch assigns
 * list entries to pool slots and Animate tints, tilts and fades the ones shown. Crossed flags and
 * settled positions live in the list, so they outlast a slot's reuse. Nothing shows until
 * PlayerProgressObject is set.
 */
#include "game/racing/progress/SpawnCornerArrows.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineController.h"
#include "game/racing/progress/RouteArrow_Ref.h"
#include "game/shell/settings/GameThemes_Master.h"

namespace velmora {

VELMORA_COMPONENT(SpawnCornerArrows);

namespace {

// Lengths below these count as zero, so no zero vector is normalized or divided by.
constexpr float kUp = 1e-5f, kTiny = 1e-15f;

Color Theme(Color GameThemes_Master::*c, Color fallback) {
  GameThemes_Master* themes = GameThemes_Master::instance.get();
  return themes ? themes->*c : fallback;
}

void SetAlpha(MeshRenderer* r, float alpha) {
  if (Material* m = r ? r->material() : nullptr) {
    Color c = m->color();
    if (c.a == alpha) return;
    c.a = alpha;
    m->SetMainColor(c);
  }
}

}  // namespace

// Start calls this first, so these values replace any the scene gave the same fields.
void SpawnCornerArrows::ApplyFirstFrameSettings() {
  spacing = 6;
  cornerEnterCurvature = 2;
  cornerExitCurvature = 1;
  minCornerArrows = 5;
  safeCurvature = 1;
  gentleCurvature = 2.5f;
  sharpCurvature = 3;
  snapToGround = true;
  raycastHeight = 2;
  raycastDistance = 100;
  groundOffset = 0.025f;
  rotateDistance = 25;
  rotateSpeed = 50;
  maxTiltAngle = 85;
  fadeStartDistance = 2.5f;
  fadeEndDistance = 10;
}

void SpawnCornerArrows::Start() {
  ApplyFirstFrameSettings();
  ArrowPrefab.path = kArrowTemplate;
  spline = gameObject()->GetComponent<Spline>();
  Lay();
  const Template* prefab = ArrowPrefab.get();
  // Sized after Lay, since a short line needs fewer objects than the full pool.
  const size_t pool = prefab ? std::min<size_t>(kPoolSize, arrows.size()) : 0;
  for (size_t i = 0; i < pool; ++i) {
    GameObject* o = Instantiate(prefab, transform());
    if (!o) break;
    o->SetActive(false);
    arrowsObjects.push_back(o);
    slots_.push_back({o, o->GetComponent<RouteArrow_Ref>(), o->GetComponentInChildren<MeshRenderer>(true), -1, false});
  }
  Invoke(2.0f, [this] { CheckArrowsSnapNow = true; });
  Invoke(5.0f, [this] { CheckArrowsSnapNow = true; });
}

void SpawnCornerArrows::Lay() {
  arrows.clear();
  const Spline* s = spline.get();
  if (!s) return;
  const float l = s->length(), step = spacing;
  // The line must be longer than two spacings. At spacing 6, a 12 m line gets no arrows and a 30 m
  // line gets them at 6, 12 and 18.
  if (!(step > 0.0f && step < l - step)) return;
  const int ground = Layers::GetMask({"Default", "Ground", "Road"});
  for (float d = step; d < l - step; d += step) {
    Arrow a;
    a.distance = d;
    a.t = s->DistanceToParameter(d);
    const glm::vec3 p = s->Point(d);
    glm::vec3 before = s->Tangent(d - step), after = s->Tangent(d + step);
    before = glm::length(before) < kUp ? glm::vec3(0.0f) : glm::normalize(before);
    after = glm::length(after) < kUp ? glm::vec3(0.0f) : glm::normalize(after);
    const float lengths = glm::length(before) * glm::length(after);
    // Rounding can push the cosine just past 1, where acos has no result, hence the clamp.
    const float angle = lengths < kTiny ? 0.0f : glm::degrees(std::acos(std::clamp(glm::dot(before, after) / lengths, -1.0f, 1.0f)));
    // The angle spans two spacings but is divided by one: at spacing 6, a turn of 18 degrees gives
    // 3, the sharp limit, and 12 degrees gives 2, enough to enter a corner.
    a.curvature = angle / step;
    a.position = p;
    RaycastHit hit;
    // The ray starts 2 above the line and reaches 98 below it; without a hit the arrow stays on
    // the line.
    if (snapToGround &&
        Physics::Raycast(p + glm::vec3(0, raycastHeight, 0), {0, -1, 0}, hit, raycastDistance, ground,
                         QueryTriggerInteraction::Ignore))
      a.position = hit.point + glm::vec3(0, groundOffset, 0);
    // Facing the tangent one spacing ahead turns the arrow into the coming bend.
    const glm::vec3 flat = glm::length(after) > kUp ? after : glm::vec3(0, 0, 1);
    a.rotation = glm::quatLookAtLH(flat, glm::vec3(0, 1, 0));
    arrows.push_back(a);
  }
  Colour();
}

Color SpawnCornerArrows::CornerColour(float c) const {
  const float span = sharpCurvature - gentleCurvature;
  // Curvature 2.5 or less is yellow, 2.75 halfway and 3 or more red. Equal limits give yellow
  // instead of a division by zero.
  const float f = span == 0.0f ? 0.0f : std::clamp((c - gentleCurvature) / span, 0.0f, 1.0f);
  return Color::Lerp(Theme(&GameThemes_Master::YellowColor, {1, 0.85f, 0.1f, 1}),
                     Theme(&GameThemes_Master::RedColor, {0.9f, 0.15f, 0.1f, 1}), f);
}

// A corner of few arrows takes one colour, that of its last arrow's curvature.
void SpawnCornerArrows::ColourCorner(const std::vector<size_t>& corner) {
  if (corner.empty()) return;
  for (size_t i : corner) arrows[i].color = CornerColour(arrows[i].curvature);
  if (static_cast<int>(corner.size()) < minCornerArrows) {
    const Color c = CornerColour(arrows[corner.back()].curvature);
    for (size_t i : corner) arrows[i].color = c;
  }
}

// A corner starts at curvature 2 but ends only at 1 or less, so a 1.5 in between does not split
// it. For 0.5, 2.2, 1.5, 0.8 the first arrow is blue and the other three form one corner, its
// closing arrow included.
void SpawnCornerArrows::Colour() {
  std::vector<size_t> corner;
  bool inCorner = false;
  for (size_t i = 0; i < arrows.size(); ++i) {
    const float c = arrows[i].curvature;
    if (!inCorner) {
      if (c < cornerEnterCurvature) {
        arrows[i].color = c < safeCurvature ? Theme(&GameThemes_Master::BlueColor, {0.1f, 0.45f, 0.95f, 1})
                                            : Theme(&GameThemes_Master::YellowColor, {1, 0.85f, 0.1f, 1});
        continue;
      }
      inCorner = true;
      corner.clear();
    }
    corner.push_back(i);
    if (c <= cornerExitCurvature) {
      ColourCorner(corner);
      corner.clear();
      inCorner = false;
    }
  }
  // A corner cut off by the end of the line still gets its colours.
  if (inCorner) ColourCorner(corner);
}

// The controller's own position is preferred; the nearest point on the spline stands in for it,
// and 0 when there is no runner or spline.
float SpawnCornerArrows::RunnerDistance() const {
  GameObject* runner = PlayerProgressObject.get();
  if (const SplineController* c = runner ? runner->GetComponent<SplineController>() : nullptr) return c->position;
  return spline && runner ? spline->NearestDistance(runner->transform()->position()) : 0.0f;
}

// Several arrows share a slot over time, so the slot must carry this very arrow, or the result is
// null.
GameObject* SpawnCornerArrows::Shown(size_t i) const {
  if (slots_.empty()) return nullptr;
  const Slot& slot = slots_[i % slots_.size()];
  return slot.arrow == static_cast<long>(i) ? slot.object.get() : nullptr;
}

// The stretch from just behind the runner on: arrow i on pool object i mod the pool's size.
void SpawnCornerArrows::ShowStretch() {
  const float at = RunnerDistance();
  const bool loop = spline && spline->isClosed();
  // Only a drop of more than half the length is a new lap: on a 1000 m loop, 990 to 5 is one,
  // while a respawn from 600 to 450 is not.
  if (loop && at < lastRunner_ - spline->length() * 0.5f)
    for (Arrow& a : arrows) a.crossed = false;  // a new lap: the arrows ahead show again
  lastRunner_ = at;
  // The search relies on Lay's rising distances. With the runner at 100 and spacing 6 it starts
  // from the arrow at 96.
  auto first = std::lower_bound(arrows.begin(), arrows.end(), at - spacing,
                                [](const Arrow& a, float d) { return a.distance < d; });
  const size_t n = arrows.size(), shown = std::min(slots_.size(), n);
  const size_t start = static_cast<size_t>(first - arrows.begin());
  std::vector<long> want(slots_.size(), -1);
  for (size_t k = 0; k < shown; ++k) {
    // On a loop the stretch runs over the end: entry 102 of 100 becomes 2. An open line stops
    // there and leaves the remaining slots at -1.
    size_t i = start + k;
    if (i >= n) {
      if (!loop) break;
      i -= n;
    }
    want[i % slots_.size()] = static_cast<long>(i);
  }
  for (size_t s = 0; s < slots_.size(); ++s) {
    Slot& slot = slots_[s];
    GameObject* o = slot.object.get();
    if (!o) continue;
    // Placed only when the slot changes arrow, or each frame would undo the tilt and the settling.
    if (slot.arrow != want[s]) {
      slot.arrow = want[s];
      slot.tinted = false;
      if (slot.arrow >= 0) o->transform()->SetPositionAndRotation(arrows[static_cast<size_t>(slot.arrow)].position,
                                                                  arrows[static_cast<size_t>(slot.arrow)].rotation);
    }
    const bool on = slot.arrow >= 0 && !arrows[static_cast<size_t>(slot.arrow)].crossed;
    if (o->activeSelf() != on) o->SetActive(on);
    if (on) Animate(slot, arrows[static_cast<size_t>(slot.arrow)]);
  }
}

void SpawnCornerArrows::Animate(Slot& slot, Arrow& a) {
  GameObject* o = slot.object.get();
  MeshRenderer* r = slot.renderer.get();
  // Tinted once per arrow, since the full colour would overwrite the faded alpha.
  if (!slot.tinted) {
    if (Material* m = r ? r->material() : nullptr) m->SetMainColor(a.color);
    slot.tinted = true;
  }
  // A settled arrow keeps where it settled.
  if (RouteArrow_Ref* snap = slot.snap.get(); snap && snap->snapIndx == 1 && !snap->enabled())
    a.position = o->transform()->position();
  const glm::vec3 runner = PlayerProgressObject->transform()->position();
  const float d = glm::distance(runner, a.position);
  // At 12.5 of 25 the tilt is 42.5 degrees. The arrow counts as crossed from 80 degrees, about 1.5
  // from the runner.
  const float tilt = std::clamp(1.0f - d / rotateDistance, 0.0f, 1.0f) * maxTiltAngle;
  if (tilt >= maxTiltAngle - 5.0f) {
    a.crossed = true;
    o->SetActive(false);
    return;
  }
  if (d < rotateDistance) {
    const glm::quat target = a.rotation * glm::angleAxis(glm::radians(tilt), glm::vec3(1, 0, 0));
    // The share of the turn grows with frame time: 10 ms covers half of what is left, 20 ms or
    // more all of it.
    o->transform()->SetRotation(glm::slerp(o->transform()->rotation(), target,
                                           std::clamp(Time::deltaTime() * rotateSpeed, 0.0f, 1.0f)));
  }
  // Fades out on approach: opaque from 10 on, half at 6.25, gone at 2.5.
  const float alpha = d <= fadeStartDistance ? 0.0f
                      : d >= fadeEndDistance ? 1.0f
                                             : (d - fadeStartDistance) / (fadeEndDistance - fadeStartDistance);
  SetAlpha(r, alpha);
}

void SpawnCornerArrows::Update() {
  if (!PlayerProgressObject) return;
  ShowStretch();
  // Asked after ShowStretch, so slots are placed before they settle; without a runner the request
  // waits.
  if (!CheckArrowsSnapNow) return;
  CheckArrowsSnapNow = false;
  for (Slot& slot : slots_)
    if (RouteArrow_Ref* snap = slot.snap.get()) snap->snapNow = true;
}

}  // namespace velmora
