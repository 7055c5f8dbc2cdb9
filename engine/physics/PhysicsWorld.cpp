#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Assets.h"
#include "engine/physics/BulletState.h"
#include "engine/physics/Collision.h"

namespace velmora {

namespace {

constexpr float kContactOffset = 0.01f;  // a solid contact counts from this separation on
constexpr float kFarRay = 1.0e5f;        // an endless ray ends here

using LayerMatrix = std::array<uint32_t, 32>;
// The matrix of the world being stepped, for Bullet's global child-pair hook.
const LayerMatrix* gSteppingMatrix = nullptr;

bool LayersCollide(const LayerMatrix& ignore, unsigned bits0, unsigned bits1) {
  for (int i = 0; i < 32; ++i)
    if (bits0 & (1u << i))
      if (bits1 & ~ignore[static_cast<size_t>(i)]) return true;
  return false;
}

ObjectTag* TagOf(const btCollisionObject* o) { return static_cast<ObjectTag*>(o->getUserPointer()); }

BodyState* BodyOf(const ObjectTag& t) { return t.body ? t.body : t.collider->follows; }
unsigned LayerBitsOf(const ObjectTag& t) { return t.body ? t.body->layerBits : 1u << t.collider->layer; }

// Which pairs of objects may touch: never parts of one body, triggers only with a body
// involved, solids only with a moving body involved, and as the layer matrix allows.
bool MayTouch(const LayerMatrix& ignore, const ObjectTag* a, const ObjectTag* b) {
  if (!a || !b) return false;
  BodyState* ba = BodyOf(*a);
  BodyState* bb = BodyOf(*b);
  if (ba && ba == bb) return false;
  bool trigger = (a->collider && a->collider->trigger) || (b->collider && b->collider->trigger);
  if (trigger) {
    if (!ba && !bb) return false;
  } else {
    bool movingA = a->body && !a->body->kinematicApplied;
    bool movingB = b->body && !b->body->kinematicApplied;
    if (!movingA && !movingB) return false;
  }
  return LayersCollide(ignore, LayerBitsOf(*a), LayerBitsOf(*b));
}

ColliderState* ColliderOfShape(const btCollisionShape* s) {
  return s ? static_cast<ColliderState*>(s->getUserPointer()) : nullptr;
}

ColliderState* ColliderOf(const ObjectTag* t, int childIndex) {
  if (!t) return nullptr;
  if (t->collider) return t->collider;
  const auto& ch = t->body->children;
  if (childIndex >= 0 && static_cast<size_t>(childIndex) < ch.size()) return ch[static_cast<size_t>(childIndex)].collider;
  return ch.size() == 1 ? ch[0].collider : nullptr;
}

const PhysicMaterial* MaterialOf(const btCollisionObjectWrapper* w) {
  ColliderState* c = ColliderOfShape(w->getCollisionShape());
  if (!c) {
    ObjectTag* t = TagOf(w->getCollisionObject());
    c = t ? t->collider : nullptr;
  }
  return c ? &c->owner->material : nullptr;
}

// Surfaces in contact use the mean of their friction and bounciness.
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

Pose WorldPose(const Transform* t) { return {t->position(), t->rotation()}; }

// Pose of a descendant in the unscaled frame of an ancestor, from the local values alone, so
// that it stays bit for bit the same while the ancestor moves.
Pose RelativePose(const Transform* t, const Transform* ancestor) {
  std::vector<const Transform*> chain;
  for (; t && t != ancestor; t = t->parent()) chain.push_back(t);
  Pose p;
  glm::vec3 scale = ancestor->localScale;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    p.position += p.rotation * (scale * (*it)->localPosition);
    p.rotation = p.rotation * (*it)->localRotation;
    scale *= (*it)->localScale;
  }
  return p;
}

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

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

struct PhysicsWorld::Impl {
  LayerMatrix ignore{};
  btDefaultCollisionConfiguration config;
  PairDispatcher dispatcher{&config, ignore};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter{ignore};
  btEmptyShape empty;

  std::vector<ColliderState*> colliders;
  std::vector<BodyState*> bodies;
  std::vector<std::unique_ptr<btCollisionShape>> retired;
  std::vector<std::unique_ptr<btTriangleMesh>> retiredMeshes;
  bool dirty = true;
  long nextSeq = 1;

  struct Touch {
    ColliderState* a;
    ColliderState* b;
    bool trigger;
    std::vector<ContactPoint> points;  // seen from a
  };
  std::map<std::pair<long, long>, Touch> touching;

  Impl() {
    world.setGravity(btVector3(0, 0, 0));
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.getSolverInfo().m_splitImpulse = true;
    gContactAddedCallback = MixMaterials;
    gCompoundChildShapePairCallback = ChildLayersCollide;
  }

  static bool InWorld(const btCollisionObject* o) { return o && o->getBroadphaseHandle(); }

  void LoadMatrix() {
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
      if (a < 0 || b < 0) {
        Log::Warning("Settings/Layers: unknown layer in ignoreCollisions ", pair.dump());
        continue;
      }
      SetIgnore(a, b, true);
    }
  }

  // Drops the cached pairs of an object, so that a changed rule (layers, kinematic) acts now.
  void Repair(btCollisionObject* o) {
    if (InWorld(o)) world.getPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(), &dispatcher);
  }

  void RepairAll() {
    for (ColliderState* c : colliders) Repair(c->object.get());
    for (BodyState* b : bodies) Repair(b->body.get());
  }

  void SetIgnore(int a, int b, bool on) {
    uint32_t ba = 1u << b, bb = 1u << a;
    auto& ra = ignore[static_cast<size_t>(a)];
    auto& rb = ignore[static_cast<size_t>(b)];
    ra = on ? (ra | ba) : (ra & ~ba);
    rb = on ? (rb | bb) : (rb & ~bb);
  }

  void ForgetTouches(const ColliderState* c) {
    for (auto it = touching.begin(); it != touching.end();)
      it = (it->second.a == c || it->second.b == c) ? touching.erase(it) : std::next(it);
  }

  BodyState* FindBody(Collider* c) const {
    for (Transform* t = c->transform(); t; t = t->parent())
      if (RigidBody* rb = t->gameObject()->GetComponent<RigidBody>(); rb && rb->state_->registered)
        return rb->state_.get();
    return nullptr;
  }

  // Builds the Bullet shape of a collider; onBody turns a triangle mesh into its hull.
  void BuildShape(ColliderState& st, const Collider::Shape& spec, const glm::vec3& scale, bool onBody) {
    st.spec = spec;
    st.scale = scale;
    st.built = true;
    // A compound may still point at the old shape until its body is synced.
    if (st.shape) retired.push_back(std::move(st.shape));
    if (st.triangles) retiredMeshes.push_back(std::move(st.triangles));
    st.heights.reset();
    st.offset = Pose{spec.center * scale, glm::quat(1, 0, 0, 0)};
    glm::vec3 s = glm::abs(scale);
    using Kind = Collider::Shape::Kind;
    Kind kind = spec.kind == Kind::TriangleMesh && onBody ? Kind::ConvexMesh : spec.kind;
    switch (kind) {
      case Kind::Box: {
        glm::vec3 half = glm::abs(spec.size) * s * 0.5f;
        st.shape = std::make_unique<btBoxShape>(ToBt(half));
        st.volume = 8.0f * half.x * half.y * half.z;
        break;
      }
      case Kind::Sphere: {
        float r = std::fabs(spec.radius) * std::max({s.x, s.y, s.z});
        st.shape = std::make_unique<btSphereShape>(r);
        st.volume = 4.18879f * r * r * r;
        break;
      }
      case Kind::Capsule: {
        int axis = std::clamp(spec.direction, 0, 2);
        float along = s[axis];
        float across = axis == 0 ? MaxAbs(s.y, s.z) : axis == 1 ? MaxAbs(s.x, s.z) : MaxAbs(s.x, s.y);
        float r = std::fabs(spec.radius) * across;
        float cylinder = std::max(0.0f, std::fabs(spec.height) * along - 2.0f * r);
        if (axis == 0) st.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
        else if (axis == 1) st.shape = std::make_unique<btCapsuleShape>(r, cylinder);
        else st.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        st.volume = 3.14159f * r * r * cylinder + 4.18879f * r * r * r;
        break;
      }
      case Kind::ConvexMesh: {
        if (!spec.mesh || spec.mesh->vertices.empty()) break;
        auto hull = std::make_unique<btConvexHullShape>();
        for (const glm::vec3& v : spec.mesh->vertices) hull->addPoint(ToBt(v * scale), false);
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        hull->setMargin(kContactOffset);
        st.shape = std::move(hull);
        break;
      }
      case Kind::TriangleMesh: {
        if (!spec.mesh) break;
        const auto& v = spec.mesh->vertices;
        const auto& t = spec.mesh->triangles;
        auto mesh = std::make_unique<btTriangleMesh>();
        int bad = 0;
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
          auto ok = [&](int k) { return k >= 0 && static_cast<size_t>(k) < v.size(); };
          if (!ok(t[i]) || !ok(t[i + 1]) || !ok(t[i + 2])) {
            ++bad;
            continue;
          }
          mesh->addTriangle(ToBt(v[static_cast<size_t>(t[i])] * scale), ToBt(v[static_cast<size_t>(t[i + 1])] * scale),
                            ToBt(v[static_cast<size_t>(t[i + 2])] * scale));
        }
        if (bad) Log::Warning("mesh \"", spec.mesh->name, "\": ", bad, " triangles name missing vertices");
        if (mesh->getNumTriangles() == 0) break;
        st.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
        st.triangles = std::move(mesh);
        break;
      }
      case Kind::Heightfield: {
        int n = spec.resolution;
        if (n < 2 || !spec.heights || spec.heights->size() != static_cast<size_t>(n) * static_cast<size_t>(n)) {
          Log::Warning("terrain collider on \"", st.owner->gameObject()->name, "\" needs resolution x resolution heights");
          break;
        }
        if (!std::all_of(spec.heights->begin(), spec.heights->end(), [](float h) { return std::isfinite(h); })) {
          Log::Warning("terrain collider on \"", st.owner->gameObject()->name, "\" has heights that are not numbers");
          break;
        }
        auto [lo, hi] = std::minmax_element(spec.heights->begin(), spec.heights->end());
        auto field = std::make_unique<btHeightfieldTerrainShape>(n, n, spec.heights->data(), 1.0f, *lo, *hi, 1,
                                                                 PHY_FLOAT, false);
        glm::vec3 extent = spec.size * s;
        field->setLocalScaling(btVector3(extent.x / static_cast<float>(n - 1), extent.y, extent.z / static_cast<float>(n - 1)));
        // Bullet centres the field on its height range; ours starts at the object's origin.
        st.offset.position = glm::vec3(extent.x * 0.5f, (*lo + *hi) * 0.5f * extent.y, extent.z * 0.5f);
        st.heights = spec.heights;
        st.shape = std::move(field);
        break;
      }
    }
    if (st.shape) {
      st.shape->setUserPointer(&st);
      if (kind == Kind::ConvexMesh || kind == Kind::TriangleMesh || kind == Kind::Heightfield) {
        btVector3 lo, hi;
        st.shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 d = hi - lo;
        st.volume = std::max(1e-6f, d.x() * d.y() * d.z());
      }
    }
  }

  void PlaceOwnObject(ColliderState& st, BodyState* follows) {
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
      if (InWorld(st.object.get())) world.removeCollisionObject(st.object.get());
      st.object->setCollisionShape(st.shape.get());
      st.object->setCollisionFlags(flags);
    }
    st.object->setFriction(st.owner->material.friction);
    st.object->setRestitution(st.owner->material.bounciness);
    Pose p = WorldPose(st.owner->transform()) * st.offset;
    bool add = !InWorld(st.object.get());
    if (add || !(p == st.placed)) {
      st.placed = p;
      st.object->setWorldTransform(p.ToBt());
      st.object->setInterpolationWorldTransform(p.ToBt());
    }
    if (add) {
      st.object->setActivationState(DISABLE_DEACTIVATION);
      world.addCollisionObject(st.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else {
      world.updateSingleAabb(st.object.get());
    }
  }

  void TakeOutOwnObject(ColliderState& st) {
    if (InWorld(st.object.get())) world.removeCollisionObject(st.object.get());
    st.follows = nullptr;
  }

  // Centre and inertia per kilogram of the colliders, spreading the mass by volume.
  static void MassFromChildren(BodyState& b) {
    float total = 0;
    glm::vec3 centre(0.0f);
    std::vector<glm::vec3> centres;
    for (auto& ch : b.children) {
      btVector3 lo, hi;
      ch.shape->getAabb(btTransform::getIdentity(), lo, hi);
      glm::vec3 c = ch.pose.position + ch.pose.rotation * (ToGlm(lo + hi) * 0.5f);
      centres.push_back(c);
      centre += c * ch.collider->volume;
      total += ch.collider->volume;
    }
    if (b.children.empty() || total <= 0) {
      b.autoCom = glm::vec3(0.0f);
      b.autoInertia = glm::vec3(1.0f / 6.0f);
      return;
    }
    centre /= total;
    glm::vec3 inertia(0.0f);
    for (size_t i = 0; i < b.children.size(); ++i) {
      auto& ch = b.children[i];
      float m = ch.collider->volume / total;
      btVector3 local;
      ch.shape->calculateLocalInertia(m, local);
      glm::mat3 r = glm::mat3_cast(ch.pose.rotation);
      glm::vec3 d = centres[i] - centre;
      for (int k = 0; k < 3; ++k) {
        float v = 0;
        for (int j = 0; j < 3; ++j) v += r[j][k] * r[j][k] * local[j];
        inertia[k] += v + m * (glm::dot(d, d) - d[k] * d[k]);
      }
    }
    b.autoCom = centre;
    b.autoInertia = glm::max(inertia, glm::vec3(1e-7f));
  }

  void RebuildCompound(BodyState& b) {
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
  void ApplyCompound(BodyState& b) {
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
  void MoveCentre(BodyState& b) {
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

  void SyncBody(BodyState& b) {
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
    bool moved = !b.wrote || t->localPosition != b.writtenLocalPosition || t->localRotation != b.writtenLocalRotation ||
                 t->parent() != b.writtenParent || (t->parent() && !(WorldPose(t->parent()) == b.writtenParentPose));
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

  // Brings the Bullet world in line with the components: membership, shapes, poses.
  void Sync() {
    dirty = false;
    for (BodyState* b : bodies) b->next.clear();
    for (ColliderState* st : colliders) {
      Collider* c = st->owner;
      int layer = std::clamp(c->gameObject()->layer, 0, 31);
      if (layer != st->layer) {
        st->layer = layer;
        Repair(st->object.get());
        if (st->body) Repair(st->body->body.get());
      }
      st->trigger = c->isTrigger;
      BodyState* b = FindBody(c);
      bool child = b && !st->trigger;
      Collider::Shape spec = c->shape();
      glm::vec3 scale = c->transform()->lossyScale();
      using Kind = Collider::Shape::Kind;
      bool hullOnBody = spec.kind == Kind::TriangleMesh && child;
      bool wasHull = st->built && st->spec.kind == Kind::TriangleMesh && st->shape &&
                     st->shape->getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE;
      if (!st->built || !(spec == st->spec) || scale != st->scale || hullOnBody != wasHull) {
        TakeOutOwnObject(*st);
        BuildShape(*st, spec, scale, child);
      }
      if (!st->shape) {
        TakeOutOwnObject(*st);
        continue;
      }
      if (child) {
        TakeOutOwnObject(*st);
        Pose rel = RelativePose(c->transform(), b->owner->transform()) * st->offset;
        b->next.push_back({st, rel, st->shape.get()});
      } else {
        PlaceOwnObject(*st, b);
      }
    }
    for (BodyState* b : bodies) SyncBody(*b);
    retired.clear();
    retiredMeshes.clear();
  }

  void Integrate(float dt, const glm::vec3& gravity) {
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
  bool Touching(btCollisionObject* a, btBroadphaseProxy* b) {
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
  void SweepFastBodies(const std::vector<btTransform>& before) {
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

  void WriteBack() {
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
      b->writtenLocalPosition = t->localPosition;
      b->writtenLocalRotation = t->localRotation;
      b->writtenParent = t->parent();
      if (t->parent()) b->writtenParentPose = WorldPose(t->parent());
    }
  }

  glm::vec3 VelocityOf(const ColliderState* c) const {
    const BodyState* b = c->body ? c->body : c->follows;
    return b ? b->stepVelocity : glm::vec3(0.0f);
  }

  std::map<std::pair<long, long>, Touch> GatherTouches() {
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
        if (!LayersCollide(ignore, 1u << c0->layer, 1u << c1->layer)) continue;
        bool trigger = c0->trigger || c1->trigger;
        if (p.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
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
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
  impl_->LoadMatrix();
  if (Engine* e = Engine::current())
    hook_ = e->AddHook(Engine::Hook::FixedStep, [this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
  if (Engine* e = Engine::current(); e && hook_) e->RemoveHook(hook_);
  for (ColliderState* c : impl_->colliders) {
    impl_->TakeOutOwnObject(*c);
    c->registered = false;
    c->body = nullptr;
  }
  for (BodyState* b : impl_->bodies) {
    if (Impl::InWorld(b->body.get())) impl_->world.removeRigidBody(b->body.get());
    b->registered = false;
  }
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::current()->GetService<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Find() {
  Engine* e = Engine::current();
  return e ? e->FindService<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::Add(Collider* c) {
  ColliderState& st = *c->state_;
  if (st.registered) return;
  st.registered = true;
  st.seq = impl_->nextSeq++;
  impl_->colliders.push_back(&st);
  impl_->dirty = true;
}

void PhysicsWorld::Remove(Collider* c) {
  ColliderState& st = *c->state_;
  if (!st.registered) return;
  st.registered = false;
  auto& v = impl_->colliders;
  v.erase(std::remove(v.begin(), v.end(), &st), v.end());
  impl_->TakeOutOwnObject(st);
  if (BodyState* b = st.body) {
    // The compound drops it now: queries before the next step must not meet it.
    b->next = b->children;
    b->next.erase(std::remove_if(b->next.begin(), b->next.end(), [&](auto& ch) { return ch.collider == &st; }),
                  b->next.end());
    impl_->RebuildCompound(*b);
  }
  st.body = nullptr;
  impl_->ForgetTouches(&st);
  impl_->dirty = true;
}

void PhysicsWorld::Add(RigidBody* rb) {
  BodyState& b = *rb->state_;
  if (b.registered) return;
  b.registered = true;
  b.wrote = false;
  impl_->bodies.push_back(&b);
  Pose centre = WorldPose(rb->transform()) * Pose{b.appliedCom, glm::quat(1, 0, 0, 0)};
  b.body->setWorldTransform(centre.ToBt());
  b.body->setInterpolationWorldTransform(centre.ToBt());
  impl_->world.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  impl_->dirty = true;
}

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
  impl_->RepairAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (impl_->ignore[static_cast<size_t>(a)] >> b) & 1u;
}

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
  std::vector<btTransform> before;
  for (BodyState* b : m.bodies) before.push_back(b->body->getWorldTransform());
  gSteppingMatrix = &m.ignore;
  m.world.stepSimulation(dt, 0, dt);
  m.SweepFastBodies(before);
  gSteppingMatrix = nullptr;
  m.WriteBack();

  auto now = m.GatherTouches();
  struct Event {
    enum Kind { Enter, Stay, Exit } kind;
    Impl::Touch touch;
  };
  std::vector<Event> events;
  for (auto& [key, t] : now) events.push_back({m.touching.count(key) ? Event::Stay : Event::Enter, t});
  for (auto& [key, t] : m.touching)
    if (!now.count(key)) events.push_back({Event::Exit, Impl::Touch{t.a, t.b, t.trigger, {}}});
  m.touching = std::move(now);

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
    if (!e.touch.a->registered || !e.touch.b->registered) continue;
    deliver(e.touch.b, e.touch.a, e, false);
  }
}

namespace {

// One hit of a cast, before it is handed out.
struct Found {
  float fraction;
  ColliderState* collider;
  glm::vec3 point, normal;
};

// What a cast keeps: the nearest hit, or every hit in a list.
struct Hits {
  std::vector<Found>* all = nullptr;
  Found nearest{2.0f, nullptr, glm::vec3(0.0f), glm::vec3(0.0f)};
  void Add(const Found& f) {
    if (all) all->push_back(f);
    else if (f.fraction < nearest.fraction) nearest = f;
  }
};

// Where a ray enters a box centred in its own frame, by slabs: exact, where Bullet's cast
// against a convex shape iterates (and on a long box lands centimetres off). A ray that starts
// inside the box ignores it, as Bullet's cast does.
bool RayIntoBox(const btVector3& from, const btVector3& to, const btVector3& half, float& fraction,
                btVector3& normal) {
  const btVector3 d = to - from;
  float enter = 0.0f, leave = 1.0f;
  int axis = -1;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    const bool within = std::fabs(from[i]) <= half[i];
    inside = inside && within;
    if (d[i] == 0.0f) {
      if (!within) return false;
      continue;
    }
    float t0 = (-half[i] - from[i]) / d[i], t1 = (half[i] - from[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      axis = i;
    }
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  if (inside || axis < 0) return false;
  fraction = enter;
  normal.setValue(0.0f, 0.0f, 0.0f);
  normal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
  return true;
}

RaycastHit ToHit(const Found& f, float dist) {
  RaycastHit h;
  h.point = f.point;
  const float nl = glm::length(f.normal);
  h.normal = nl > 0 ? f.normal / nl : glm::vec3(0.0f);
  h.distance = f.fraction * dist;
  h.collider = f.collider->owner;
  h.rigidbody = h.collider->attachedRigidbody();
  h.transform = h.rigidbody ? h.rigidbody->transform() : h.collider->transform();
  return h;
}

// Runs a cast into hits; false when it can't run (no direction, a negative length). dist is
// the length the fractions of the hits measure.
bool Trace(PhysicsWorld::Impl& m, const PhysicsWorld::Query& q, bool hitTriggers, Hits& hits, float& dist) {
  if (m.dirty) m.Sync();
  const float len = glm::length(q.direction);
  if (!(len > 1e-12f) || !(q.maxDistance >= 0)) return false;
  const glm::vec3 dir = q.direction / len;
  dist = std::min(q.maxDistance, kFarRay);
  const bool triggers = q.triggers == QueryTriggerInteraction::Collide ||
                        (q.triggers == QueryTriggerInteraction::UseGlobal && hitTriggers);
  const unsigned mask = static_cast<unsigned>(q.layerMask);
  auto accept = [&](const ColliderState* c) {
    if (!c || !c->registered || !((mask >> c->layer) & 1u) || (c->trigger && !triggers)) return false;
    const BodyState* b = c->body ? c->body : c->follows;
    return !(q.ignoreBody && b && b->owner == q.ignoreBody);
  };
  auto acceptObject = [&](const btCollisionObject* o) {
    const ObjectTag* t = TagOf(o);
    if (!t) return false;
    if (t->collider) return accept(t->collider);
    return (t->body->layerBits & mask) != 0 && t->body->owner != q.ignoreBody;
  };
  const btVector3 from = ToBt(q.origin), to = ToBt(q.origin + dir * dist);
  const bool all = hits.all != nullptr;

  if (q.radius > 0) {
    struct Sweep : btCollisionWorld::ConvexResultCallback {
      decltype(acceptObject)& objectOk;
      decltype(accept)& ok;
      Hits& hits;
      Sweep(decltype(acceptObject)& a, decltype(accept)& b, Hits& h) : objectOk(a), ok(b), hits(h) {}
      bool needsCollision(btBroadphaseProxy* p) const override {
        return objectOk(static_cast<const btCollisionObject*>(p->m_clientObject));
      }
      btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        ColliderState* c = ColliderOf(TagOf(r.m_hitCollisionObject), r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        if (!ok(c)) return m_closestHitFraction;
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hits.Add({r.m_hitFraction, c, ToGlm(r.m_hitPointLocal), ToGlm(n)});
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
      }
    } sweep(acceptObject, accept, hits);
    btSphereShape sphere(q.radius);
    m.world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                            btTransform(btQuaternion::getIdentity(), to), sweep);
    return true;
  }

  struct Ray : btCollisionWorld::RayResultCallback {
    decltype(acceptObject)& objectOk;
    decltype(accept)& ok;
    Hits& hits;
    bool all;
    btVector3 from, to;
    Ray(decltype(acceptObject)& a, decltype(accept)& b, Hits& h, bool e, btVector3 s, btVector3 t)
        : objectOk(a), ok(b), hits(h), all(e), from(s), to(t) {}
    bool needsCollision(btBroadphaseProxy* p) const override {
      return objectOk(static_cast<const btCollisionObject*>(p->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
      ColliderState* c = ColliderOf(TagOf(r.m_collisionObject), r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
      if (!ok(c)) return m_closestHitFraction;
      btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                  : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      hits.Add({r.m_hitFraction, c, ToGlm(from.lerp(to, r.m_hitFraction)), ToGlm(n)});
      m_collisionObject = r.m_collisionObject;
      if (!all) m_closestHitFraction = r.m_hitFraction;
      return m_closestHitFraction;
    }
  } ray(acceptObject, accept, hits, all, from, to);
  // The broadphase hands over each object along the ray, as Bullet's own ray test does; boxes
  // are met by slabs, every other shape by Bullet.
  struct Visit : btBroadphaseRayCallback {
    Ray& ray;
    btTransform fromT, toT;
    Visit(Ray& r, const btVector3& from, const btVector3& to)
        : ray(r), fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to) {
      btVector3 d = (to - from).normalized();
      for (int i = 0; i < 3; ++i) {
        m_rayDirectionInverse[i] = d[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / d[i];
        m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
      }
      m_lambda_max = d.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
      if (ray.m_closestHitFraction == 0.0f) return false;
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (!ray.needsCollision(o->getBroadphaseHandle())) return true;
      const btCollisionShape* shape = o->getCollisionShape();
      if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btTransform& pose = o->getWorldTransform();
        const btTransform inverse = pose.inverse();
        float f = 0.0f;
        btVector3 n;
        if (RayIntoBox(inverse * fromT.getOrigin(), inverse * toT.getOrigin(),
                       static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), f, n) &&
            f < ray.m_closestHitFraction) {
          btCollisionWorld::LocalRayResult r(o, nullptr, pose.getBasis() * n, f);
          ray.addSingleResult(r, true);
        }
        return true;
      }
      btCollisionWorld::rayTestSingle(fromT, toT, o, shape, o->getWorldTransform(), ray);
      return true;
    }
  } visit(ray, from, to);
  m.world.getBroadphase()->rayTest(from, to, visit);
  return true;
}

}  // namespace

bool PhysicsWorld::CastNearest(const Query& q, RaycastHit& hit) {
  Hits hits;
  float dist = 0.0f;
  if (!Trace(*impl_, q, queriesHitTriggers, hits, dist) || !hits.nearest.collider) return false;
  hit = ToHit(hits.nearest, dist);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::CastAll(const Query& q) {
  std::vector<RaycastHit> out;
  std::vector<Found> found;
  Hits hits;
  hits.all = &found;
  float dist = 0.0f;
  if (!Trace(*impl_, q, queriesHitTriggers, hits, dist)) return out;
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.fraction < b.fraction; });
  for (const Found& f : found) out.push_back(ToHit(f, dist));
  return out;
}

}  // namespace velmora
