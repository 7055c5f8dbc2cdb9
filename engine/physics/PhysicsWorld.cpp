/*
 * Runs Bullet for the engine: colliders and bodies register here, and the fixed-step hook calls
 * Step. Add mostly files an object and sets dirty, leaving shapes and poses to the Sync that opens
 * the next step, while Remove takes its object out of the Bullet world at once. A step then
 * integrates, simulates, sweeps fast bodies and writes poses back before its contacts become
 * touches. Comparing these with the touches kept from the step before yields the Enter, Stay and
 * Exit callbacks, so code that drops a collider must also drop its entries in touching.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Assets.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/reflect/Fields.h"

namespace velmora {

PhysicsWorld::Impl::Impl() {
  // World gravity stays zero because Step hands the gravity field to Integrate; a value here would
  // be a second source.
  world.setGravity(btVector3(0, 0, 0));
  world.getPairCache()->setOverlapFilterCallback(&filter);
  // Overlap is pushed apart through a separate correction velocity, so resolving a deep contact
  // does not leave the bodies with extra speed.
  world.getSolverInfo().m_splitImpulse = true;
  world.setForceUpdateAllAabbs(false);  // bounds of awake objects only: see PlaceOwnObject
  // A moving object's box reaches a quarter of its size further ahead, so that it is searched
  // against the others again every few steps, not every step (traffic moves 30 cm a step).
  broadphase.setVelocityPrediction(0.5f);
  // Both hooks are global to Bullet, not per world. The contact hook runs only where one of the
  // two objects carries CF_CUSTOM_MATERIAL_CALLBACK.
  gContactAddedCallback = MixMaterials;
  gCompoundChildShapePairCallback = ChildLayersCollide;
}

// Missing settings leave the matrix as it was, with no pair ignored. A malformed entry or unknown
// layer name costs only that entry: it is logged and the loop goes on.
void PhysicsWorld::Impl::LoadMatrix() {
  auto text = Assets::ReadText("Settings/Layers");
  if (!text) return;
  auto j = reflect::ParseJson(*text);
  if (!j.is_object() || !j.contains("ignoreCollisions") || !j["ignoreCollisions"].is_array()) return;
  for (auto& pair : j["ignoreCollisions"]) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
      Log::Warning("Settings/Layers: an ignoreCollisions entry is not a pair of layer names");
      continue;
    }
    int a = Layers::NameToLayer(pair[0].get<std::string>());
    int b = Layers::NameToLayer(pair[1].get<std::string>());
    // SetIgnore shifts and indexes by these numbers unchecked, so an unknown name must stop here.
    if (a < 0 || b < 0) {
      Log::Warning("Settings/Layers: unknown layer in ignoreCollisions ", pair.dump());
      continue;
    }
    SetIgnore(a, b, true);
  }
}

// Drops the cached pairs of an object, so that a changed rule (layers, kinematic) acts now.
void PhysicsWorld::Impl::Repair(btCollisionObject* o) {
  if (InWorld(o)) world.getPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(), &dispatcher);
}

void PhysicsWorld::Impl::RepairAll() {
  for (ColliderState* c : colliders) Repair(c->object.get());
  for (BodyState* b : bodies) Repair(b->body.get());
}

// Keeps the matrix symmetric by writing both rows: ignoring layers 3 and 5 sets bit 5 in row 3 and
// bit 3 in row 5. That is why a lookup needs one row only. Both numbers must be 0..31.
void PhysicsWorld::Impl::SetIgnore(int a, int b, bool on) {
  uint32_t ba = 1u << b, bb = 1u << a;
  auto& ra = ignore[static_cast<size_t>(a)];
  auto& rb = ignore[static_cast<size_t>(b)];
  ra = on ? (ra | ba) : (ra & ~ba);
  rb = on ? (rb | bb) : (rb & ~bb);
}

// A forgotten pair gets no Exit callback, since Step finds exits by walking touching. If the two
// still meet in the next step, it counts as a new Enter.
void PhysicsWorld::Impl::ForgetTouches(const ColliderState* c) {
  for (auto it = touching.begin(); it != touching.end();)
    it = (it->second.a == c || it->second.b == c) ? touching.erase(it) : std::next(it);
}

// A collider on no body and following none is static and yields zero.
glm::vec3 PhysicsWorld::Impl::VelocityOf(const ColliderState* c) const {
  const BodyState* b = c->body ? c->body : c->follows;
  return b ? b->stepVelocity : glm::vec3(0.0f);
}

// Builds one Touch per collider pair, even when its contacts are spread over several manifolds.
// The key is (lower seq, higher seq), so a pair has the same key in every step whichever order
// Bullet reports it in.
std::map<std::pair<long, long>, PhysicsWorld::Impl::Touch> PhysicsWorld::Impl::GatherTouches() {
  std::map<std::pair<long, long>, Touch> now;
  int n = dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const ObjectTag* t0 = TagOf(m->getBody0());
    const ObjectTag* t1 = TagOf(m->getBody1());
    for (int k = 0; k < m->getNumContacts(); ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      ColliderState* c0 = ColliderOf(t0, p.m_index0);
      ColliderState* c1 = ColliderOf(t1, p.m_index1);
      if (!c0 || !c1 || c0 == c1 || !c0->registered || !c1->registered) continue;
      // Tested per collider, not per object, because the colliders of one body can lie on
      // different layers.
      if (!LayersCollide(ignore, 1u << c0->layer, 1u << c1->layer)) continue;
      bool trigger = c0->trigger || c1->trigger;
      // Bullet also keeps points that are still apart. At a separation of 0.005 a solid pair
      // counts, being within 0.01, but a trigger pair does not: it needs actual contact or
      // overlap.
      if (p.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
      // With seq 7 on body 0 and seq 4 on body 1, a becomes body 1's collider and the normal is
      // negated, so that it still points towards a.
      bool flip = c1->seq < c0->seq;
      ColliderState* a = flip ? c1 : c0;
      ColliderState* b = flip ? c0 : c1;
      auto [it, fresh] = now.try_emplace({a->seq, b->seq}, Touch{a, b, trigger, {}});
      // Bullet's normal points from body 1 to body 0.
      glm::vec3 normal = ToGlm(p.m_normalWorldOnB);
      ContactPoint cp;
      cp.point = ToGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
      cp.normal = flip ? -normal : normal;
      cp.separation = p.getDistance();
      cp.thisCollider = a->owner;
      cp.otherCollider = b->owner;
      it->second.points.push_back(cp);
    }
  }
  return now;
}


// The layer matrix is read before the hook exists, so the first step already obeys it. Without a
// current engine there is no hook, and Step runs only when called directly.
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
  impl_->LoadMatrix();
  if (Engine* e = Engine::current())
    hook_ = e->AddHook(Engine::Hook::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

// Colliders and bodies can outlive the world, so they are detached rather than destroyed. Clearing
// registered makes their own later removal a no-op.
PhysicsWorld::~PhysicsWorld() {
  if (Engine* e = Engine::current(); e && hook_) e->RemoveHook(hook_);
  for (ColliderState* c : impl_->colliders) {
    impl_->TakeOutOwnObject(*c);
    c->registered = false;
    c->body = nullptr;
    c->touched = false;
    c->owner->gameObject()->Unwatch(c->owner);
    Impl::WatchMesh(*c, nullptr);
  }
  for (BodyState* b : impl_->bodies) {
    if (Impl::InWorld(b->body.get())) impl_->world.removeRigidBody(b->body.get());
    b->registered = false;
  }
}

// Needs a running engine, as the result of current() is used unchecked. Teardown code calls Find
// instead, which copes with no engine.
PhysicsWorld& PhysicsWorld::Get() { return Engine::current()->GetService<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Find() {
  Engine* e = Engine::current();
  return e ? e->FindService<PhysicsWorld>() : nullptr;
}

// The seq is fresh on each registration, so a collider that was disabled and enabled again never
// matches a touch key from its earlier life.
void PhysicsWorld::Add(Collider* c) {
  ColliderState& st = *c->state_;
  if (st.registered) return;
  st.registered = true;
  st.seq = impl_->nextSeq++;
  impl_->colliders.push_back(&st);
  c->gameObject()->Watch(c);
  impl_->dirty = true;
}

void PhysicsWorld::Touch(Collider* c) {
  c->state_->touched = true;
  impl_->touched.push_back(c->state_.get());
}

void PhysicsWorld::Remove(Collider* c) {
  ColliderState& st = *c->state_;
  if (!st.registered) return;
  st.registered = false;
  // Clears every list a later sync would read the pointer from; std::erase also removes repeated
  // entries.
  for (auto* v : {&impl_->colliders, &impl_->live, &impl_->touched}) std::erase(*v, &st);
  st.touched = false;
  c->gameObject()->Unwatch(c);
  Impl::WatchMesh(st, nullptr);
  impl_->TakeOutOwnObject(st);
  if (BodyState* b = st.body) {
    // The compound drops it now: queries before the next step must not meet it.
    b->next = b->children;
    b->next.erase(std::remove_if(b->next.begin(), b->next.end(), [&](auto& ch) { return ch.collider == &st; }),
                  b->next.end());
    impl_->RebuildCompound(*b);
  }
  st.body = nullptr;
  st.synced = ColliderState::Synced::No;
  impl_->ForgetTouches(&st);
  impl_->dirty = true;
}

void PhysicsWorld::Add(RigidBody* rb) {
  BodyState& b = *rb->state_;
  if (b.registered) return;
  b.registered = true;
  b.wrote = false;
  impl_->bodies.push_back(&b);
  // Bullet places a body by its centre of mass, not by the object's origin. An unrotated object at
  // (0, 1, 0) with centre (0, -0.5, 0) puts the Bullet body at (0, 0.5, 0).
  Pose centre = WorldPose(rb->transform()) * Pose{b.appliedCom, glm::quat(1, 0, 0, 0)};
  b.body->setWorldTransform(centre.ToBt());
  b.body->setInterpolationWorldTransform(centre.ToBt());
  // Explicit masks stop Bullet from choosing a group by whether the body is static or kinematic;
  // the overlap callback set in Impl's constructor decides on pairs.
  impl_->world.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  impl_->dirty = true;
}

// The colliders stay registered: they only lose the body, and dirty makes the next sync find them
// a new place. Emptying children and next before ApplyCompound leaves no collider in the body's
// compound.
void PhysicsWorld::Remove(RigidBody* rb) {
  BodyState& b = *rb->state_;
  if (!b.registered) return;
  b.registered = false;
  auto& v = impl_->bodies;
  v.erase(std::remove(v.begin(), v.end(), &b), v.end());
  if (Impl::InWorld(b.body.get())) impl_->world.removeRigidBody(b.body.get());
  for (auto& ch : b.children) {
    ch.collider->body = nullptr;
    impl_->ForgetTouches(ch.collider);
  }
  b.children.clear();
  b.next.clear();
  for (ColliderState* c : impl_->colliders)
    if (c->follows == &b) {
      impl_->TakeOutOwnObject(*c);
      impl_->ForgetTouches(c);
    }
  impl_->ApplyCompound(b);
  impl_->dirty = true;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Error("IgnoreLayerCollision: layers must be 0..31, not ", a, " and ", b);
    return;
  }
  impl_->SetIgnore(a, b, ignore);
  // Pairs already cached were judged by the old matrix.
  impl_->RepairAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (impl_->ignore[static_cast<size_t>(a)] >> b) & 1u;
}

// Counts what the simulation holds, not what is registered: a collider just added has neither a
// body nor an object in the world and counts only after a sync.
int PhysicsWorld::colliderCount() const {
  int n = 0;
  for (ColliderState* c : impl_->colliders) n += c->body || Impl::InWorld(c->object.get()) ? 1 : 0;
  return n;
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }

void PhysicsWorld::Step(float dt) {
  if (dt <= 0) return;
  Impl& m = *impl_;
  m.Sync();
  m.Integrate(dt, gravity);
  // Poses before the simulation, in the order of bodies, for the sweep to compare with. The list
  // of bodies must not change in between.
  std::vector<btTransform> before;
  for (BodyState* b : m.bodies) before.push_back(b->body->getWorldTransform());
  gSteppingMatrix = &m.ignore;
  // Zero substeps makes Bullet advance once by exactly dt, with no leftover time carried over or
  // interpolated.
  m.world.stepSimulation(dt, 0, dt);
  m.CheckFixedTree();
  m.SweepFastBodies(before);
  gSteppingMatrix = nullptr;
  m.WriteBack();

  auto now = m.GatherTouches();
  struct Event {
    enum Kind { Enter, Stay, Exit } kind;
    Impl::Touch touch;
  };
  // All events are collected, and touching is replaced, before the first callback runs. A callback
  // may therefore remove colliders without disturbing a map being walked here.
  std::vector<Event> events;
  for (auto& [key, t] : now) events.push_back({m.touching.count(key) ? Event::Stay : Event::Enter, t});
  for (auto& [key, t] : m.touching)
    if (!now.count(key)) events.push_back({Event::Exit, Impl::Touch{t.a, t.b, t.trigger, {}}});
  m.touching = std::move(now);

  // A collider on a child object reports to that child and to its body's object; when both are the
  // same object it is told once.
  auto receivers = [](ColliderState* c) {
    std::vector<GameObject*> out{c->owner->gameObject()};
    if (RigidBody* rb = c->owner->attachedRigidbody(); rb && rb->gameObject() != out[0]) out.push_back(rb->gameObject());
    return out;
  };
  // Components hear of contacts even while disabled, so that a contact can switch them on.
  auto deliver = [&](ColliderState* self, ColliderState* other, const Event& e, bool selfIsA) {
    Collision col;
    if (!e.touch.trigger) {
      col.collider = other->owner;
      col.rigidbody = other->owner->attachedRigidbody();
      col.gameObject = other->owner->gameObject();
      col.transform = col.rigidbody ? col.rigidbody->transform() : other->owner->transform();
      col.relativeVelocity = m.VelocityOf(other) - m.VelocityOf(self);
      for (ContactPoint p : e.touch.points) {
        // Points are stored as seen from a, so for b the normal is negated and the two colliders
        // swap.
        if (!selfIsA) {
          p.normal = -p.normal;
          std::swap(p.thisCollider, p.otherCollider);
        }
        col.contacts.push_back(p);
      }
    }
    for (GameObject* o : receivers(self)) {
      auto comps = o->components();
      for (auto& c : comps) {
        // Checked for each component, as a callback earlier in this loop may have destroyed it.
        if (c->IsDestroyPending()) continue;
        if (e.touch.trigger) {
          if (e.kind == Event::Enter) c->OnTriggerEnter(other->owner);
          else if (e.kind == Event::Stay) c->OnTriggerStay(other->owner);
          else c->OnTriggerExit(other->owner);
        } else {
          if (e.kind == Event::Enter) c->OnCollisionEnter(col);
          else if (e.kind == Event::Stay) c->OnCollisionStay(col);
          else c->OnCollisionExit(col);
        }
      }
    }
  };
  for (const Event& e : events) {
    if (!e.touch.a->registered || !e.touch.b->registered) continue;
    deliver(e.touch.a, e.touch.b, e, true);
    // Asked again because the first delivery may have disabled either collider; the second side
    // then hears nothing.
    if (!e.touch.a->registered || !e.touch.b->registered) continue;
    deliver(e.touch.b, e.touch.a, e, false);
  }
}

}  // namespace velmora
