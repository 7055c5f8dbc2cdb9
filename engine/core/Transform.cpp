#include "engine/core/Transform.h"

#include <glm/gtx/euler_angles.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace velmora {

glm::quat Transform::Euler(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  return glm::normalize(glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                        glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
  float y, x, z;
  glm::mat4 m = glm::mat4_cast(glm::normalize(q));
  glm::extractEulerAngleYXZ(m, y, x, z);
  // Looking straight up or down, yaw and roll turn about the same axis: all of it is read as yaw,
  // so that setting the yaw alone keeps the roll.
  if (std::abs(std::cos(x)) < 1e-4f) {
    z = 0.0f;
    y = std::atan2(-m[0][2], m[0][0]);
  }
  glm::vec3 e = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    e[i] = std::fmod(e[i], 360.0f);
    if (e[i] < 0) e[i] += 360.0f;
    if (e[i] >= 359.9999f) e[i] = 0.0f;
  }
  return e;
}

const Transform::WorldPose& Transform::World() const {
  if (stale_) {
    glm::mat4 m = glm::mat4_cast(localRotation_);
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
    m[3] = glm::vec4(localPosition_, 1.0f);
    if (parent_) {
      const WorldPose& p = parent_->World();
      world_.matrix = p.matrix * m;
      if (placeStale_) world_.position = PlacedUnder(p.position);
      world_.rotation = p.rotation * localRotation_;
      world_.scale = p.scale * localScale_;
    } else {
      world_ = {m, localPosition_, localRotation_, localScale_};
    }
    stale_ = placeStale_ = false;
  }
  return world_;
}

void Transform::Changed(bool placed) {
  ++changes_;
  if (watched_) owner_->TellWatchers();
  const bool wasStale = stale_ && placeStale_;
  placeStale_ = placeStale_ || placed;
  stale_ = true;
  if (wasStale) return;
  for (Transform* c : children_) c->Changed();
}

glm::vec3 Transform::PlacedUnder(const glm::vec3& parentPosition) const {
  // At the parent's origin the walk up the parents would give the parent's position, bit for bit.
  return localPosition_ == glm::vec3(0.0f) ? parentPosition : parent_->TransformPoint(localPosition_);
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  Changed();
}

void Transform::SetLocalRotation(const glm::quat& q) {
  if (q == localRotation_) return;
  localRotation_ = q;
  Changed(false);
}

void Transform::SetLocalScale(const glm::vec3& s) {
  if (s == localScale_) return;
  localScale_ = s;
  Changed(false);
}

uint32_t Transform::changeStamp() const {
  // A stamp handed out is for a pose that is up to date, so the next change counts again.
  World();
  return changes_;
}

glm::vec3 Transform::position() const {
  // Only the position: the rest of the pose waits for a read of its own. The parent's comes
  // first, so that a moved parent always has stale positions under it. A top object's is its
  // local one, which a full read writes down again.
  if (!parent_) {
    placeStale_ = false;
    return localPosition_;
  }
  if (placeStale_) {
    world_.position = PlacedUnder(parent_->position());
    placeStale_ = false;
  }
  return world_.position;
}

void Transform::SetPosition(const glm::vec3& p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

glm::quat Transform::rotation() const { return World().rotation; }

void Transform::SetRotation(const glm::quat& q) {
  SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q));
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetPosition(p);
  SetRotation(q);
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& e) { SetRotation(Euler(e)); }
glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& e) { SetLocalRotation(Euler(e)); }

glm::vec3 Transform::lossyScale() const { return World().scale; }

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// Point and vector go up the parents one by one rather than through the matrix, so that a
// position reads the same whichever way it was asked for.
glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  glm::vec3 local = localPosition_ + localRotation_ * (localScale_ * p);
  return parent_ ? parent_->TransformPoint(local) : local;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  glm::vec3 v = glm::inverse(localRotation_) * (inParent - localPosition_);
  return v / localScale_;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
  glm::vec3 local = localRotation_ * (localScale_ * v);
  return parent_ ? parent_->TransformVector(local) : local;
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
  glm::vec3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
  return (glm::inverse(localRotation_) * inParent) / localScale_;
}

void Transform::Rotate(const glm::vec3& e, bool worldSpace) {
  glm::quat q = Euler(e);
  if (worldSpace) SetRotation(q * rotation());
  else SetLocalRotation(glm::normalize(localRotation_ * q));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 f = target - position();
  if (glm::length(f) < 1e-6f) return;
  f = glm::normalize(f);
  glm::vec3 up = worldUp;
  if (std::abs(glm::dot(f, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  // Columns right, up, forward of a left-handed frame with z forward.
  glm::vec3 r = glm::normalize(glm::cross(up, f));
  glm::vec3 u = glm::cross(f, r);
  SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::Translate(const glm::vec3& d, bool worldSpace) {
  if (worldSpace) SetPosition(position() + d);
  else SetPosition(position() + TransformDirection(d));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  glm::vec3 p = position();
  glm::quat r = rotation();
  glm::vec3 s = lossyScale();
  bool wasActive = owner_->activeInHierarchy();
  if (parent_) {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  Changed();
  if (worldPositionStays) {
    SetPosition(p);
    SetRotation(r);
    glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    SetLocalScale(s / ps);
  }
  owner_->RefreshActive();
  owner_->HierarchyActiveChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& c = parent_->children_;
  return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& c = parent_->children_;
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
  index = std::clamp(index, 0, static_cast<int>(c.size()));
  c.insert(c.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0)); }

Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->owner_->name == part && !c->owner_->IsDestroyPending()) { next = c; break; }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

std::string Transform::Path() const {
  return parent_ ? parent_->Path() + "/" + owner_->name : owner_->name;
}

}  // namespace velmora
