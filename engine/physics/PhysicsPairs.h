#pragma once
// Which pairs of colliders may touch, and how touching surfaces mix; included by
// engine/physics sources only.
#include <array>
#include <cstdint>

#include "engine/physics/BulletState.h"

namespace velmora {

using LayerMatrix = std::array<uint32_t, 32>;
// The matrix of the world being stepped, for Bullet's global child-pair hook.
extern const LayerMatrix* gSteppingMatrix;

bool LayersCollide(const LayerMatrix& ignore, unsigned bits0, unsigned bits1);
inline ObjectTag* TagOf(const btCollisionObject* o) { return static_cast<ObjectTag*>(o->getUserPointer()); }
// Which pairs of objects may touch: never parts of one body, triggers only with a body
// involved, solids only with a moving body involved, and as the layer matrix allows.
bool MayTouch(const LayerMatrix& ignore, const ObjectTag* a, const ObjectTag* b);
// The collider of a hit: the object's own, or the body's child at the index.
ColliderState* ColliderOf(const ObjectTag* t, int childIndex);
// Surfaces in contact use the mean of their friction and bounciness (Bullet's contact hook).
bool MixMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1,
                  int, int);
// Bullet's hook for pairs of compound children: as the layers of the stepping world allow.
bool ChildLayersCollide(const btCollisionShape* s0, const btCollisionShape* s1);

class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const LayerMatrix& m) : matrix_(m) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return MayTouch(matrix_, TagOf(static_cast<btCollisionObject*>(p0->m_clientObject)),
                    TagOf(static_cast<btCollisionObject*>(p1->m_clientObject)));
  }

 private:
  const LayerMatrix& matrix_;
};

// Checks every pair again each step, so that kinematic switches and matrix changes act at once.
class PairDispatcher : public btCollisionDispatcher {
 public:
  PairDispatcher(btCollisionConfiguration* c, const LayerMatrix& m) : btCollisionDispatcher(c), matrix_(m) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return MayTouch(matrix_, TagOf(a), TagOf(b)) && btCollisionDispatcher::needsCollision(a, b);
  }

 private:
  const LayerMatrix& matrix_;
};

}  // namespace velmora
