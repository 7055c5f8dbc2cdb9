/*
 * Decides which pairs Bullet goes on to test and how two surfaces mix. Whole objects are screened
 * first, by their tags and all their layer bits; children of compounds are then checked by their
 * own layers. That second hook is given only the two shapes, so gSteppingMatrix has to point to
 * the matrix of the world being stepped.
 */
#include "engine/physics/PhysicsPairs.h"

namespace velmora {

const LayerMatrix* gSteppingMatrix = nullptr;

namespace {

// A trigger that follows a body counts as part of it, though it has its own collision object.
BodyState* BodyOf(const ObjectTag& t) { return t.body ? t.body : t.collider->follows; }
unsigned LayerBitsOf(const ObjectTag& t) { return t.body ? t.body->layerBits : 1u << t.collider->layer; }

ColliderState* ColliderOfShape(const btCollisionShape* s) {
  return s ? static_cast<ColliderState*>(s->getUserPointer()) : nullptr;
}

const PhysicMaterial* MaterialOf(const btCollisionObjectWrapper* w) {
  ColliderState* c = ColliderOfShape(w->getCollisionShape());
  if (!c) {
    ObjectTag* t = TagOf(w->getCollisionObject());
    c = t ? t->collider : nullptr;
  }
  return c ? &c->owner->material() : nullptr;
}

}  // namespace

// One allowed pair of layers is enough. With bits0 = 1, bits1 = 6 and ignore[0] = 2, 6 & ~2 leaves
// 4, so the result is true. Only rows of the first set are read, so the order of arguments matters
// unless the matrix is symmetric.
bool LayersCollide(const LayerMatrix& ignore, unsigned bits0, unsigned bits1) {
  for (int i = 0; i < 32; ++i)
    if (bits0 & (1u << i))
      if (bits1 & ~ignore[static_cast<size_t>(i)]) return true;
  return false;
}

bool MayTouch(const LayerMatrix& ignore, const ObjectTag* a, const ObjectTag* b) {
  if (!a || !b) return false;
  BodyState* ba = BodyOf(*a);
  BodyState* bb = BodyOf(*b);
  if (ba && ba == bb) return false;
  bool trigger = (a->collider && a->collider->trigger) || (b->collider && b->collider->trigger);
  if (trigger) {
    if (!ba && !bb) return false;
  } else {
    // A kinematic body doesn't count as moving, so two kinematic bodies, or one and a static
    // collider, are left out.
    bool movingA = a->body && !a->body->kinematicApplied;
    bool movingB = b->body && !b->body->kinematicApplied;
    if (!movingA && !movingB) return false;
  }
  return LayersCollide(ignore, LayerBitsOf(*a), LayerBitsOf(*b));
}

ColliderState* ColliderOf(const ObjectTag* t, int childIndex) {
  if (!t) return nullptr;
  if (t->collider) return t->collider;
  const auto& ch = t->body->children;
  if (childIndex >= 0 && static_cast<size_t>(childIndex) < ch.size()) return ch[static_cast<size_t>(childIndex)].collider;
  // Without a usable index a single child is still certain; among several the result is null, and
  // casts drop such a hit.
  return ch.size() == 1 ? ch[0].collider : nullptr;
}

bool MixMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1,
                  int, int) {
  static const PhysicMaterial kDefault;
  const PhysicMaterial* m0 = MaterialOf(w0);
  const PhysicMaterial* m1 = MaterialOf(w1);
  if (!m0) m0 = &kDefault;
  if (!m1) m1 = &kDefault;
  cp.m_combinedFriction = (m0->friction + m1->friction) * 0.5f;
  cp.m_combinedRestitution = (m0->bounciness + m1->bounciness) * 0.5f;
  return true;
}

bool ChildLayersCollide(const btCollisionShape* s0, const btCollisionShape* s1) {
  ColliderState* a = ColliderOfShape(s0);
  ColliderState* b = ColliderOfShape(s1);
  if (!a || !b || !gSteppingMatrix) return true;
  return LayersCollide(*gSteppingMatrix, 1u << a->layer, 1u << b->layer);
}

}  // namespace velmora
