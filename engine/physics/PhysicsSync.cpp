// The Bullet world brought in line with the components before each step and query, the
// step's own integration, sweeps of fast bodies, and the poses written back.
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/GameObject.h"

namespace velmora {

Pose RelativePose(const Transform* t, const Transform* ancestor) {
  std::vector<const Transform*> chain;
  for (; t && t != ancestor; t = t->parent()) chain.push_back(t);
  Pose p;
  glm::vec3 scale = ancestor->localScale();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    p.position += p.rotation * (scale * (*it)->localPosition());
    p.rotation = p.rotation * (*it)->localRotation();
    scale *= (*it)->localScale();
  }
  return p;
}

BodyState* PhysicsWorld::Impl::FindBody(Collider* c) const {
  for (Transform* t = c->transform(); t; t = t->parent())
    if (RigidBody* rb = t->gameObject()->GetComponent<RigidBody>(); rb && rb->state_->registered)
      return rb->state_.get();
  return nullptr;
}

void PhysicsWorld::Impl::PlaceOwnObject(ColliderState& st, BodyState* follows) {
  st.follows = follows;
  if (!st.object) {
    st.object = std::make_unique<btCollisionObject>();
    st.object->setUserPointer(&st.tag);
  }
  int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
              (st.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0) |
              (follows ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT);
  bool reshape = st.object->getCollisionShape() != st.shape.get();
  if (reshape || st.object->getCollisionFlags() != flags) {
    statics.Take(st);
    if (InWorld(st.object.get())) world.removeCollisionObject(st.object.get());
    st.object->setCollisionShape(st.shape.get());
    st.object->setCollisionFlags(flags);
  }
  st.object->setFriction(st.owner->material().friction);
  st.object->setRestitution(st.owner->material().bounciness);
  Pose p = WorldPose(st.owner->transform()) * st.offset;
  bool add = !InWorld(st.object.get());
  if (add || !(p == st.placed)) {
    st.placed = p;
    st.object->setWorldTransform(p.ToBt());
    st.object->setInterpolationWorldTransform(p.ToBt());
  }
  if (add) {
    // Static objects sleep, so that a step re-fits only what moves and they settle in the
    // broadphase's fixed tree; a move of one is re-fitted below.
    st.object->setActivationState(follows ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    world.addCollisionObject(st.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  } else {
    world.updateSingleAabb(st.object.get());
  }
  if (follows) statics.Take(st);
  else statics.Put(st);
}

void PhysicsWorld::Impl::WatchMesh(ColliderState& st, const Mesh* mesh) {
  if (st.watchedMesh.get() == mesh) return;
  if (st.watchedMesh) st.watchedMesh->Unwatch(st.owner);
  st.watchedMesh = mesh ? st.spec.mesh : nullptr;
  if (mesh) mesh->Watch(st.owner);
}

void PhysicsWorld::Impl::CheckFixedTree() {
  int fixed = 0;
  for (const ColliderState* c : colliders)
    if (c->gridded && static_cast<const btDbvtProxy*>(c->object->getBroadphaseHandle())->stage == btDbvtBroadphase::STAGECOUNT)
      ++fixed;
  fixedTreeStatic = fixed == broadphase.m_sets[1].m_leaves;
}

void PhysicsWorld::Impl::TakeOutOwnObject(ColliderState& st) {
  statics.Take(st);
  if (InWorld(st.object.get())) world.removeCollisionObject(st.object.get());
  st.follows = nullptr;
}

void PhysicsWorld::Impl::RebuildCompound(BodyState& b) {
  for (auto& ch : b.children)
    if (ch.collider->body == &b) ch.collider->body = nullptr;
  b.children = b.next;
  b.layerBits = 0;
  for (auto& ch : b.children) {
    ch.collider->body = &b;
    b.layerBits |= 1u << ch.collider->layer;
  }
  MassFromChildren(b);
  ApplyCompound(b);
}

// Places the children around the centre of mass, keeping the object's origin in place.
void PhysicsWorld::Impl::ApplyCompound(BodyState& b) {
  glm::vec3 com = b.CenterOfMass();
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
  Pose toCom{-com, glm::quat(1, 0, 0, 0)};
  for (auto& ch : b.children) compound->addChildShape((toCom * ch.pose).ToBt(), ch.shape);
  if (b.children.empty()) compound->addChildShape(btTransform::getIdentity(), &empty);
  b.body->setCollisionShape(compound.get());
  b.compound = std::move(compound);
  b.appliedCom = com;
  Pose origin = WorldPose(b.owner->transform());
  Pose centre = origin * Pose{com, glm::quat(1, 0, 0, 0)};
  b.body->setWorldTransform(centre.ToBt());
  b.body->setInterpolationWorldTransform(centre.ToBt());
  Repair(b.body.get());
  if (InWorld(b.body.get())) world.updateSingleAabb(b.body.get());
}

// A new centre of mass with the same colliders: the children shift in place, so that
// contacts carry on.
void PhysicsWorld::Impl::MoveCentre(BodyState& b) {
  glm::vec3 com = b.CenterOfMass();
  Pose toCom{-com, glm::quat(1, 0, 0, 0)};
  for (size_t i = 0; i < b.children.size(); ++i)
    b.compound->updateChildTransform(static_cast<int>(i), (toCom * b.children[i].pose).ToBt(), false);
  b.compound->recalculateLocalAabb();
  Pose centre = Pose::From(b.body->getWorldTransform()) * Pose{com - b.appliedCom, glm::quat(1, 0, 0, 0)};
  b.body->setWorldTransform(centre.ToBt());
  b.body->setInterpolationWorldTransform(centre.ToBt());
  b.appliedCom = com;
}

void PhysicsWorld::Impl::SyncBody(BodyState& b) {
  RigidBody* rb = b.owner;
  if (!(b.next == b.children)) RebuildCompound(b);
  else if (b.CenterOfMass() != b.appliedCom) MoveCentre(b);
  b.layerBits = 0;
  for (auto& ch : b.children) b.layerBits |= 1u << ch.collider->layer;

  bool kinematic = rb->isKinematic;
  float mass = kinematic ? 0.0f : b.Mass();
  glm::vec3 inertia = kinematic ? glm::vec3(0.0f) : b.Inertia();
  if (kinematic != b.kinematicApplied || mass != b.appliedMass || inertia != b.appliedInertia) {
    int flags = b.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    b.body->setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    b.body->setMassProps(mass, ToBt(inertia));
    if (kinematic != b.kinematicApplied) {
      // A released body starts at rest unless the game gave it a velocity.
      if (!kinematic && !b.velocitySet) {
        b.body->setLinearVelocity(btVector3(0, 0, 0));
        b.body->setAngularVelocity(btVector3(0, 0, 0));
      }
      Repair(b.body.get());
    }
    b.kinematicApplied = kinematic;
    b.appliedMass = mass;
    b.appliedInertia = inertia;
  }

  b.sweepRadius = 0;
  if (rb->collisionDetectionMode == CollisionDetectionMode::Continuous && !b.children.empty()) {
    btVector3 lo, hi;
    b.compound->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 d = hi - lo;
    b.sweepRadius = std::max(0.005f, std::min({d.x(), d.y(), d.z()}) * 0.4f);
    b.sweepCentre = ToGlm(lo + hi) * 0.5f;
  }

  const Transform* t = rb->transform();
  Pose origin = WorldPose(t);
  Pose toCom{b.appliedCom, glm::quat(1, 0, 0, 0)};
  bool moved = !b.wrote || t->changeStamp() != b.writtenStamp;
  if (kinematic) {
    Pose target{b.hasMovePosition ? b.movePosition : origin.position,
                b.hasMoveRotation ? b.moveRotation : origin.rotation};
    b.body->setInterpolationWorldTransform((origin * toCom).ToBt());
    b.body->setWorldTransform((target * toCom).ToBt());
  } else if (moved) {
    b.body->setWorldTransform((origin * toCom).ToBt());
    b.body->setInterpolationWorldTransform((origin * toCom).ToBt());
  }
  b.body->updateInertiaTensor();
  world.updateSingleAabb(b.body.get());
}

// What tells a later sync whether the collider moved: a static one's stamp, or for one on a
// body the chain of local values from its object up.
void PhysicsWorld::Impl::Remember(ColliderState& st, BodyState* body) {
  st.chain.clear();
  st.bodyLevel = 0;
  st.foundBody = body;
  st.stamp = st.owner->transform()->changeStamp();
  if (!body) return;
  bool below = true;
  for (const Transform* t = st.owner->transform(); t; t = t->parent()) {
    if (body && t == body->owner->transform()) below = false;
    if (below) ++st.bodyLevel;
    st.chain.push_back({t, t->localPosition(), t->localScale(), t->localRotation()});
  }
}

bool PhysicsWorld::Impl::Unmoved(const ColliderState& st) {
  if (!st.foundBody) return st.owner->transform()->changeStamp() == st.stamp;
  size_t i = 0;
  for (const Transform* t = st.owner->transform(); t; t = t->parent(), ++i) {
    if (i == st.chain.size()) return false;
    const ColliderState::Link& l = st.chain[i];
    if (t != l.transform || t->localScale() != l.scale) return false;
    if (i < st.bodyLevel && (t->localPosition() != l.position || t->localRotation() != l.rotation)) return false;
  }
  return i == st.chain.size();
}

// Whether a collider is as the last sync left it: same membership, parents, local values,
// shape, trigger flag and surface.
bool PhysicsWorld::Impl::Unchanged(const ColliderState& st) {
  const Collider* c = st.owner;
  if (st.synced == ColliderState::Synced::No || c->isTrigger() != st.trigger || !c->ShapeIs(st.spec)) return false;
  if (st.foundBody && st.foundBody->owner->IsDestroyPending()) return false;
  if (st.object && (st.object->getFriction() != c->material().friction ||
                    st.object->getRestitution() != c->material().bounciness))
    return false;
  return Unmoved(st);
}

// Brings the Bullet world in line with the components: membership, shapes, poses. A static
// collider is looked at again only when told of a change, a body's collider rebuilt only when
// it moved on its body.
void PhysicsWorld::Impl::Sync() {
  const bool full = dirty;
  dirty = false;
  for (BodyState* b : bodies) b->next.clear();
  // After colliders or bodies came or went, every collider; else those on bodies and the
  // static ones told of a change. Registration order either way, as Bullet's results hang on
  // the order objects are added and moved in.
  auto bySeq = [](const ColliderState* a, const ColliderState* b) { return a->seq < b->seq; };
  for (ColliderState* st : touched) st->touched = false;
  if (!full) {
    std::sort(touched.begin(), touched.end(), bySeq);
    visit.clear();
    std::merge(live.begin(), live.end(), touched.begin(), touched.end(), std::back_inserter(visit), bySeq);
  }
  touched.clear();
  const std::vector<ColliderState*>& list = full ? colliders : visit;
  live.clear();
  // Checking a collider is mostly waiting for its objects to come from memory: they are asked
  // for a few colliders ahead, the state first, then what it points to, then the collider's
  // object.
  constexpr size_t kAhead = 3;
  auto ask = [](const void* p) { __builtin_prefetch(p); };
  for (size_t i = 0; i < list.size(); ++i) {
    if (i + 3 * kAhead < list.size()) {
      const char* state = reinterpret_cast<const char*>(list[i + 3 * kAhead]);
      for (size_t line = 0; line < sizeof(ColliderState); line += 64) ask(state + line);
    }
    if (i + 2 * kAhead < list.size()) {
      const ColliderState* next = list[i + 2 * kAhead];
      ask(next->owner);
      ask(next->chain.data());
      ask(next->object.get());
    }
    if (i + kAhead < list.size()) {
      GameObject* o = list[i + kAhead]->owner->gameObject();
      ask(o->transform());
      ask(reinterpret_cast<const char*>(o->transform()) + 64);
    }
    ColliderState* st = list[i];
    Collider* c = st->owner;
    int layer = std::clamp(c->gameObject()->layer(), 0, 31);
    if (layer != st->layer) {
      st->layer = layer;
      Repair(st->object.get());
      if (st->body) Repair(st->body->body.get());
    }
    // After colliders or bodies came or went, an unchanged collider is looked at again only
    // when the body it belongs to changed.
    if ((!full || FindBody(c) == st->foundBody) && Unchanged(*st)) {
      if (st->synced == ColliderState::Synced::Static) continue;
      if (st->synced == ColliderState::Synced::Child) {
        st->foundBody->next.push_back({st, st->childPose, st->shape.get()});
        continue;
      }
    }
    Collider::Shape spec = c->shape();
    st->trigger = c->isTrigger();
    BodyState* b = FindBody(c);
    bool child = b && !st->trigger;
    glm::vec3 scale = c->transform()->lossyScale();
    using Kind = Collider::Shape::Kind;
    bool hullOnBody = spec.kind == Kind::TriangleMesh && child;
    bool wasHull = st->built && st->spec.kind == Kind::TriangleMesh && st->shape &&
                   st->shape->getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE;
    if (!st->built || !(spec == st->spec) || scale != st->scale || hullOnBody != wasHull) {
      TakeOutOwnObject(*st);
      BuildShape(*st, spec, scale, child);
    }
    WatchMesh(*st, st->spec.mesh.get());
    Remember(*st, b);
    if (!st->shape) {
      TakeOutOwnObject(*st);
      st->synced = ColliderState::Synced::Static;
      continue;
    }
    if (child) {
      TakeOutOwnObject(*st);
      st->childPose = RelativePose(c->transform(), b->owner->transform()) * st->offset;
      b->next.push_back({st, st->childPose, st->shape.get()});
      st->synced = ColliderState::Synced::Child;
    } else {
      PlaceOwnObject(*st, b);
      st->synced = b ? ColliderState::Synced::Follows : ColliderState::Synced::Static;
    }
  }
  for (ColliderState* st : list)
    if (st->synced != ColliderState::Synced::Static) live.push_back(st);
  for (BodyState* b : bodies) SyncBody(*b);
  retired.clear();
  retiredMeshes.clear();
}

void PhysicsWorld::Impl::Integrate(float dt, const glm::vec3& gravity) {
  for (BodyState* b : bodies) {
    RigidBody* rb = b->owner;
    if (!b->kinematicApplied) {
      glm::vec3 v = ToGlm(b->body->getLinearVelocity());
      glm::vec3 w = ToGlm(b->body->getAngularVelocity());
      glm::vec3 accel = b->force / b->Mass() + (rb->useGravity ? gravity : glm::vec3(0.0f));
      v += b->deltaV + accel * dt;
      w += b->deltaW + ToGlm(b->body->getInvInertiaTensorWorld() * ToBt(b->torque)) * dt;
      v *= std::max(0.0f, 1.0f - dt * rb->drag);
      w *= std::max(0.0f, 1.0f - dt * rb->angularDrag);
      float spin = glm::length(w);
      if (rb->maxAngularVelocity > 0 && spin > rb->maxAngularVelocity) w *= rb->maxAngularVelocity / spin;
      b->body->setLinearVelocity(ToBt(v));
      b->body->setAngularVelocity(ToBt(w));
      b->stepVelocity = v;
    }
    b->force = b->torque = b->deltaV = b->deltaW = glm::vec3(0.0f);
    b->velocitySet = false;
  }
}

// Whether the two objects touched in this step's contacts. Bullet's own sweep leaves such
// objects to the solver too: stopping at one it already presses (a knocked cone caught under
// a car's nose) would hold the body there every step while its velocity stayed.
bool PhysicsWorld::Impl::Touching(btCollisionObject* a, btBroadphaseProxy* b) {
  btBroadphasePair* pair = broadphase.getOverlappingPairCache()->findPair(a->getBroadphaseHandle(), b);
  if (!pair || !pair->m_algorithm) return false;
  btManifoldArray manifolds;
  pair->m_algorithm->getAllContactManifolds(manifolds);
  for (int i = 0; i < manifolds.size(); ++i)
    if (manifolds[i]->getNumContacts() > 0) return true;
  return false;
}

// Bullet sweeps only single convex shapes, never compounds: a fast body is swept here
// instead, as a sphere inside its colliders, and stopped where the sphere first meets a solid
// it was not already touching.
void PhysicsWorld::Impl::SweepFastBodies(const std::vector<btTransform>& before) {
  for (size_t i = 0; i < bodies.size(); ++i) {
    BodyState& b = *bodies[i];
    if (b.sweepRadius <= 0 || b.kinematicApplied) continue;
    btTransform after = b.body->getWorldTransform();
    btVector3 from = before[i] * ToBt(b.sweepCentre);
    btVector3 travel = after * ToBt(b.sweepCentre) - from;
    if (travel.length() <= b.sweepRadius) continue;
    struct Solid : btCollisionWorld::ClosestConvexResultCallback {
      Impl& impl;
      BodyState& self;
      Solid(Impl& w, BodyState& s, const btVector3& a, const btVector3& z)
          : ClosestConvexResultCallback(a, z), impl(w), self(s) {}
      bool needsCollision(btBroadphaseProxy* p) const override {
        auto* o = static_cast<const btCollisionObject*>(p->m_clientObject);
        return o != self.body.get() && o->hasContactResponse() && MayTouch(impl.ignore, &self.tag, TagOf(o)) &&
               !impl.Touching(self.body.get(), p);
      }
      btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        ColliderState* c = ColliderOf(TagOf(r.m_hitCollisionObject), r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (c && (c->trigger || !LayersCollide(impl.ignore, self.layerBits, 1u << c->layer))) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
      }
    } solid(*this, b, from, from + travel);
    btSphereShape sphere(b.sweepRadius);
    btQuaternion q = after.getRotation();
    world.convexSweepTest(&sphere, btTransform(q, from), btTransform(q, from + travel), solid);
    if (!solid.hasHit()) continue;
    btVector3 start = before[i].getOrigin();
    after.setOrigin(start + (after.getOrigin() - start) * solid.m_closestHitFraction);
    b.body->setWorldTransform(after);
    b.body->setInterpolationWorldTransform(after);
  }
}

void PhysicsWorld::Impl::WriteBack() {
  for (BodyState* b : bodies) {
    if (b->kinematicApplied) {
      b->stepVelocity = ToGlm(b->body->getLinearVelocity());
      if (!b->hasMovePosition && !b->hasMoveRotation && b->wrote) continue;
    }
    b->hasMovePosition = b->hasMoveRotation = false;
    Pose centre = Pose::From(b->body->getWorldTransform());
    Pose origin = centre * Pose{-b->appliedCom, glm::quat(1, 0, 0, 0)};
    Transform* t = b->owner->transform();
    t->SetPositionAndRotation(origin.position, origin.rotation);
    b->wrote = true;
    b->writtenStamp = t->changeStamp();
  }
}

}  // namespace velmora
