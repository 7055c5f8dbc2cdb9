// Ray and sphere casts into the world.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/PhysicsWorldImpl.h"

namespace velmora {

namespace {

constexpr float kFarRay = 1.0e5f;  // an endless ray ends here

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
  bool tiesWin = false;  // while a collider met out of turn is met: it came before the nearest
  void Add(const Found& f) {
    if (all) all->push_back(f);
    else if (f.fraction < nearest.fraction || (tiesWin && f.fraction == nearest.fraction)) nearest = f;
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

// True when a segment in a heightfield's own frame passes above every corner of the quads under
// it by more than Bullet's triangle test reaches past a triangle's edges (a ten-thousandth of its
// size): the field can't be met, and its walk is skipped. Wheel rays over a road end above it.
bool AboveField(const btHeightfieldTerrainShape& field, int n, const btVector3& a, const btVector3& b) {
  constexpr float kMostQuads = 4.0f;  // a longer segment is left to the walk
  constexpr float kWiden = 0.01f;     // of a quad, against rounding of the quad a point falls in
  if (field.getUpAxis() != 1 || n < 2) return false;
  const btVector3& s = field.getLocalScaling();
  const float half = 0.5f * static_cast<float>(n - 1);
  const float ax = a.x() / s.x() + half, bx = b.x() / s.x() + half;
  const float az = a.z() / s.z() + half, bz = b.z() / s.z() + half;
  if (!std::isfinite(ax + bx + az + bz + a.y() + b.y())) return false;
  const float lx = std::floor(std::min(ax, bx) - kWiden), hx = std::floor(std::max(ax, bx) + kWiden) + 1.0f;
  const float lz = std::floor(std::min(az, bz) - kWiden), hz = std::floor(std::max(az, bz) + kWiden) + 1.0f;
  const float last = static_cast<float>(n - 1);
  if (hx - lx > kMostQuads || hz - lz > kMostQuads || hx < 0.0f || hz < 0.0f || lx > last || lz > last) return false;
  const int x0 = static_cast<int>(std::max(lx, 0.0f)), x1 = static_cast<int>(std::min(hx, last));
  const int z0 = static_cast<int>(std::max(lz, 0.0f)), z1 = static_cast<int>(std::min(hz, last));
  float top = -INFINITY, bottom = INFINITY;
  btVector3 v;
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) {
      field.getVertex(x, z, v);
      top = std::max(top, v.y());
      bottom = std::min(bottom, v.y());
    }
  const float reach = 1e-3f * (1.0f + std::fabs(s.x()) + std::fabs(s.z()) + (top - bottom)) + 1e-5f * std::fabs(top);
  return std::min(a.y(), b.y()) > top + reach;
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
    std::vector<uint32_t>& near;
    Visit(Ray& r, std::vector<uint32_t>& triangles, const btVector3& from, const btVector3& to)
        : ray(r), near(triangles), fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to) {
      btVector3 d = (to - from).normalized();
      for (int i = 0; i < 3; ++i) {
        m_rayDirectionInverse[i] = d[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / d[i];
        m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
      }
      m_lambda_max = d.dot(to - from);
    }
    bool skipGridded = false;  // while the trees are walked: the grid hands over the statics
    bool process(const btBroadphaseProxy* proxy) override {
      if (ray.m_closestHitFraction == 0.0f) return false;
      auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (skipGridded)
        if (const ObjectTag* t = TagOf(o); t && t->collider && t->collider->gridded) return true;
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
      if (shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) {
        const auto* st = static_cast<const ColliderState*>(shape->getUserPointer());
        if (st && st->grid && MeetTriangles(*st, o, static_cast<const btBvhTriangleMeshShape*>(shape))) return true;
      }
      if (shape->getShapeType() == TERRAIN_SHAPE_PROXYTYPE) {
        // Only what lies nearer than the nearest hit so far could still be reported.
        const auto* st = static_cast<const ColliderState*>(shape->getUserPointer());
        const btTransform inverse = o->getWorldTransform().inverse();
        const btVector3 a = inverse * fromT.getOrigin(), b = inverse * toT.getOrigin();
        if (st && AboveField(*static_cast<const btHeightfieldTerrainShape*>(shape), st->spec.resolution, a,
                             a.lerp(b, std::min(ray.m_closestHitFraction, 1.0f))))
          return true;
      }
      btCollisionWorld::rayTestSingle(fromT, toT, o, shape, o->getWorldTransform(), ray);
      return true;
    }
    // The mesh's triangles under the ray, handed to Bullet's own triangle test as its tree walk
    // hands them (the same floats, the same report); false when the grid can't answer.
    bool MeetTriangles(const ColliderState& st, const btCollisionObject* o, const btBvhTriangleMeshShape* shape) {
      const btTransform& pose = o->getWorldTransform();
      const btTransform inverse = pose.inverse();
      const btVector3 a = inverse * fromT.getOrigin(), b = inverse * toT.getOrigin();
      if (!st.grid->Near(ToGlm(a), ToGlm(b), near)) return false;
      if (near.empty()) return true;
      const btStridingMeshInterface* mesh = shape->getMeshInterface();
      const unsigned char *vertices = nullptr, *indices = nullptr;
      int vertexCount = 0, stride = 0, indexStride = 0, faces = 0;
      PHY_ScalarType type = PHY_FLOAT, indexType = PHY_INTEGER;
      mesh->getLockedReadOnlyVertexIndexBase(&vertices, vertexCount, type, stride, &indices, indexStride, faces,
                                             indexType, 0);
      if (type != PHY_FLOAT || (indexType != PHY_INTEGER && indexType != PHY_SHORT)) {
        mesh->unLockReadOnlyVertexBase(0);
        return false;
      }
      struct MeshRay : btTriangleRaycastCallback {
        Ray& ray;
        const btCollisionObject* object;
        const btTransform& pose;
        MeshRay(const btVector3& from, const btVector3& to, Ray& r, const btCollisionObject* o, const btTransform& p)
            : btTriangleRaycastCallback(from, to, r.m_flags), ray(r), object(o), pose(p) {}
        btScalar reportHit(const btVector3& normal, btScalar fraction, int part, int index) override {
          btCollisionWorld::LocalShapeInfo info;
          info.m_shapePart = part;
          info.m_triangleIndex = index;
          btCollisionWorld::LocalRayResult r(object, &info, pose.getBasis() * normal, fraction);
          return ray.addSingleResult(r, true);
        }
      } meet(a, b, ray, o, pose);
      meet.m_hitFraction = ray.m_closestHitFraction;
      const btVector3& scaling = mesh->getScaling();
      for (uint32_t t : near) {
        if (static_cast<int>(t) >= faces) break;
        const unsigned char* corners = indices + static_cast<size_t>(t) * static_cast<size_t>(indexStride);
        btVector3 triangle[3];
        for (int j = 2; j >= 0; --j) {
          const unsigned k = indexType == PHY_SHORT ? reinterpret_cast<const unsigned short*>(corners)[j]
                                                    : reinterpret_cast<const unsigned*>(corners)[j];
          const float* v = reinterpret_cast<const float*>(vertices + static_cast<size_t>(k) * static_cast<size_t>(stride));
          triangle[j] = btVector3(v[0] * scaling.getX(), v[1] * scaling.getY(), v[2] * scaling.getZ());
        }
        meet.processTriangle(triangle, 0, static_cast<int>(t));
      }
      mesh->unLockReadOnlyVertexBase(0);
      return true;
    }
  } visit(ray, m.rayTriangles, from, to);
  // A short ray takes the statics from the grid and walks the broadphase's trees only for what
  // moves; a long one walks them for everything.
  std::vector<ColliderState*>& statics = m.rayStatics;
  if (!m.statics.Near(from, to, statics)) {
    m.world.getBroadphase()->rayTest(from, to, visit);
    return true;
  }
  struct Leaves : btDbvt::ICollide {
    Visit& visit;
    explicit Leaves(Visit& v) : visit(v) {}
    void Process(const btDbvtNode* leaf) override { visit.process(static_cast<const btBroadphaseProxy*>(leaf->data)); }
  } leaves(visit);
  const btVector3 none(0.0f, 0.0f, 0.0f);
  visit.skipGridded = true;
  for (int set = 0; set < 2; ++set) {
    if (set == 1 && m.fixedTreeStatic) break;
    const btDbvt& tree = m.broadphase.m_sets[set];
    tree.rayTestInternal(tree.m_root, from, to, visit.m_rayDirectionInverse, visit.m_signs, visit.m_lambda_max, none,
                         none, m.rayStack, leaves);
  }
  visit.skipGridded = false;
  // The first heightfield is met last, when the nearest hit is known: a road over it then ends the
  // ray above it. It wins a tie with what came after it, as it would have met first.
  ColliderState* field = nullptr;
  float before = 1.0f;
  for (ColliderState* st : statics) {
    if (!all && !field && st->object->getCollisionShape()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE) {
      field = st;
      before = ray.m_closestHitFraction;
      continue;
    }
    visit.process(st->object->getBroadphaseHandle());
  }
  if (field) {
    const float after = ray.m_closestHitFraction;
    if (after < before) {
      ray.m_closestHitFraction = std::nextafter(after, 2.0f);
      hits.tiesWin = true;
    }
    visit.process(field->object->getBroadphaseHandle());
    hits.tiesWin = false;
  }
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
