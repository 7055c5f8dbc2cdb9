// The Bullet shape of each kind of collider, and the mass a body's colliders spread.
#include "engine/physics/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace velmora {

namespace {

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

}  // namespace

// Builds the Bullet shape of a collider; onBody turns a triangle mesh into its hull.
void PhysicsWorld::Impl::BuildShape(ColliderState& st, const Collider::Shape& spec, const glm::vec3& scale, bool onBody) {
  st.spec = spec;
  st.scale = scale;
  // Set even when a case below gives up and leaves the shape null; Sync then takes the collider's
  // own object out of the world.
  st.built = true;
  // A compound may still point at the old shape until its body is synced.
  if (st.shape) retired.push_back(std::move(st.shape));
  // The Bullet mesh shape only points at its triangles, so they are retired with it and freed
  // after it at the end of Sync, once SyncBody has rebuilt the compounds.
  if (st.triangles) retiredMeshes.push_back(std::move(st.triangles));
  st.heights.reset();
  st.grid.reset();
  // The centre takes the signed scale while sizes use its magnitude: centre x 1 under scale -2
  // lands at -2, with a positive extent.
  st.offset = Pose{spec.center * scale, glm::quat(1, 0, 0, 0)};
  glm::vec3 s = glm::abs(scale);
  using Kind = Collider::Shape::Kind;
  // Bullet's triangle tree shape is meant for objects that don't move. st.spec still says
  // TriangleMesh, so Sync tells the two apart by the type of the built shape.
  Kind kind = spec.kind == Kind::TriangleMesh && onBody ? Kind::ConvexMesh : spec.kind;
  switch (kind) {
    case Kind::Box: {
      glm::vec3 half = glm::abs(spec.size) * s * 0.5f;
      st.shape = std::make_unique<btBoxShape>(ToBt(half));
      st.volume = 8.0f * half.x * half.y * half.z;
      break;
    }
    case Kind::Sphere: {
      // A sphere can't stretch, so the largest axis wins: radius 0.5 under scale (1, 3, 2) becomes
      // 1.5.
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
      // The collider's height includes the round caps, Bullet's doesn't: radius 0.5 and height 2
      // leave a cylinder of 1, and a height below 1 leaves a plain sphere.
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
      // Passing false puts off the bounds update for each point; recalcLocalAabb does it once
      // after the loop.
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
      std::vector<glm::vec3> scaled;
      scaled.reserve(v.size());
      for (const glm::vec3& p : v) scaled.push_back(p * scale);
      std::vector<int> kept;
      kept.reserve(t.size());
      int bad = 0;
      // One or two indices left over at the end are dropped without counting as bad.
      for (size_t i = 0; i + 2 < t.size(); i += 3) {
        auto ok = [&](int k) { return k >= 0 && static_cast<size_t>(k) < v.size(); };
        if (!ok(t[i]) || !ok(t[i + 1]) || !ok(t[i + 2])) {
          ++bad;
          continue;
        }
        // Holds the same triangles in the same order as the Bullet mesh, so a triangle's number
        // means the same in both.
        kept.insert(kept.end(), {t[i], t[i + 1], t[i + 2]});
        mesh->addTriangle(ToBt(scaled[static_cast<size_t>(t[i])]), ToBt(scaled[static_cast<size_t>(t[i + 1])]),
                          ToBt(scaled[static_cast<size_t>(t[i + 2])]));
      }
      if (bad) Log::Warning("mesh \"", spec.mesh->name, "\": ", bad, " triangles name missing vertices");
      if (mesh->getNumTriangles() == 0) break;
      st.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
      st.triangles = std::move(mesh);
      if (kept.size() / 3 >= TriangleGrid::kMinTriangles) st.grid = std::make_unique<TriangleGrid>(scaled, kept);
      break;
    }
    case Kind::Heightfield: {
      int n = spec.resolution;
      // Two samples a side is the least that makes a cell, and n - 1 divides below. The product is
      // taken in size_t so that a large resolution can't overflow int.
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
      // n samples span n - 1 cells: an extent of 100 with 5 samples gives cells 25 wide.
      field->setLocalScaling(btVector3(extent.x / static_cast<float>(n - 1), extent.y, extent.z / static_cast<float>(n - 1)));
      // Bullet centres the field on its height range; ours starts at the object's origin.
      st.offset.position = glm::vec3(extent.x * 0.5f, (*lo + *hi) * 0.5f * extent.y, extent.z * 0.5f);
      // Bullet reads the heights in place without copying them, so the collider keeps its own
      // reference.
      st.heights = spec.heights;
      st.shape = std::move(field);
      break;
    }
  }
  if (st.shape) {
    st.shape->setUserPointer(&st);
    // These kinds use their bounding box as volume, an overestimate for most forms. The floor
    // keeps the volume above zero, so MassFromChildren still has a weight to divide by.
    if (kind == Kind::ConvexMesh || kind == Kind::TriangleMesh || kind == Kind::Heightfield) {
      btVector3 lo, hi;
      st.shape->getAabb(btTransform::getIdentity(), lo, hi);
      btVector3 d = hi - lo;
      st.volume = std::max(1e-6f, d.x() * d.y() * d.z());
    }
  }
}

// Centre and inertia per kilogram of the colliders, spreading the mass by volume.
void PhysicsWorld::Impl::MassFromChildren(BodyState& b) {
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
  // With nothing to weigh, the body gets the inertia of a unit cube of one kilogram: (1 + 1) / 12
  // = 1/6.
  if (b.children.empty() || total <= 0) {
    b.autoCom = glm::vec3(0.0f);
    b.autoInertia = glm::vec3(1.0f / 6.0f);
    return;
  }
  centre /= total;
  glm::vec3 inertia(0.0f);
  for (size_t i = 0; i < b.children.size(); ++i) {
    auto& ch = b.children[i];
    // The shares add up to one kilogram, so the result can be scaled to any mass.
    float m = ch.collider->volume / total;
    btVector3 local;
    ch.shape->calculateLocalInertia(m, local);
    glm::mat3 r = glm::mat3_cast(ch.pose.rotation);
    glm::vec3 d = centres[i] - centre;
    for (int k = 0; k < 3; ++k) {
      float v = 0;
      // Keeps only the diagonal of the child's inertia turned into the body's axes; r[j][k] is
      // component k of the child's axis j. A quarter turn about z swaps the x and y values.
      for (int j = 0; j < 3; ++j) v += r[j][k] * r[j][k] * local[j];
      // Parallel axis theorem: a share of 0.5 lying 3 away along x adds nothing about x and 4.5
      // about y and z.
      inertia[k] += v + m * (glm::dot(d, d) - d[k] * d[k]);
    }
  }
  b.autoCom = centre;
  // Bullet takes an inertia of zero as an axis that can't turn, so each stays above it.
  b.autoInertia = glm::max(inertia, glm::vec3(1e-7f));
}

}  // namespace velmora
