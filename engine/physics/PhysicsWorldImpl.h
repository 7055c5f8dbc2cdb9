#pragma once
// The Bullet world behind PhysicsWorld; included by engine/physics sources only.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BulletState.h"
#include "engine/physics/ContactPoint.h"
#include "engine/physics/PhysicsPairs.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/StaticGrid.h"

namespace velmora {

inline constexpr float kContactOffset = 0.01f;  // a solid contact counts from this separation on

inline Pose WorldPose(const Transform* t) { return {t->position(), t->rotation()}; }
// Pose of a descendant in the unscaled frame of an ancestor, from the local values alone, so
// that it stays bit for bit the same while the ancestor moves.
Pose RelativePose(const Transform* t, const Transform* ancestor);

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
  // What a sync looks at when no collider or body came or went: the colliders that are not
  // static (on bodies, or not yet placed) and the static ones told of a change since.
  std::vector<ColliderState*> live, touched, visit;
  StaticGrid statics;
  // True while the broadphase's fixed tree holds only filed statics: a ray then skips it.
  bool fixedTreeStatic = false;
  btAlignedObjectArray<const btDbvtNode*> rayStack;
  // Scratch of every ray, kept so that a ray costs no allocation: the statics the grid hands
  // over and a triangle mesh's triangles near the ray.
  std::vector<ColliderState*> rayStatics;
  std::vector<uint32_t> rayTriangles;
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

  Impl();

  static bool InWorld(const btCollisionObject* o) { return o && o->getBroadphaseHandle(); }

  void LoadMatrix();

  // Drops the cached pairs of an object, so that a changed rule (layers, kinematic) acts now.
  void Repair(btCollisionObject* o);

  void RepairAll();

  void SetIgnore(int a, int b, bool on);

  void ForgetTouches(const ColliderState* c);

  BodyState* FindBody(Collider* c) const;

  // Builds the Bullet shape of a collider; onBody turns a triangle mesh into its hull.
  void BuildShape(ColliderState& st, const Collider::Shape& spec, const glm::vec3& scale, bool onBody);

  void PlaceOwnObject(ColliderState& st, BodyState* follows);

  void TakeOutOwnObject(ColliderState& st);
  // Keeps the collider told of changes to the mesh it was built from.
  static void WatchMesh(ColliderState& st, const Mesh* mesh);
  // After a step has settled what lies in the broadphase's fixed tree.
  void CheckFixedTree();

  // Centre and inertia per kilogram of the colliders, spreading the mass by volume.
  static void MassFromChildren(BodyState& b);

  void RebuildCompound(BodyState& b);

  // Places the children around the centre of mass, keeping the object's origin in place.
  void ApplyCompound(BodyState& b);

  // A new centre of mass with the same colliders: the children shift in place, so that
  // contacts carry on.
  void MoveCentre(BodyState& b);

  void SyncBody(BodyState& b);

  // What tells a later sync whether the collider moved: a static one's stamp, or for one on a
  // body the chain of local values from its object up.
  static void Remember(ColliderState& st, BodyState* body);

  static bool Unmoved(const ColliderState& st);

  // Whether a collider is as the last sync left it: same membership, parents, local values,
  // shape, trigger flag and surface.
  static bool Unchanged(const ColliderState& st);

  // Brings the Bullet world in line with the components: membership, shapes, poses. A static
  // collider is placed again only when it changed, a body's collider rebuilt only when it moved
  // on its body.
  void Sync();

  void Integrate(float dt, const glm::vec3& gravity);

  // Whether the two objects touched in this step's contacts. Bullet's own sweep leaves such
  // objects to the solver too: stopping at one it already presses (a knocked cone caught under
  // a car's nose) would hold the body there every step while its velocity stayed.
  bool Touching(btCollisionObject* a, btBroadphaseProxy* b);

  // Bullet sweeps only single convex shapes, never compounds: a fast body is swept here
  // instead, as a sphere inside its colliders, and stopped where the sphere first meets a solid
  // it was not already touching.
  void SweepFastBodies(const std::vector<btTransform>& before);

  void WriteBack();

  glm::vec3 VelocityOf(const ColliderState* c) const;

  std::map<std::pair<long, long>, Touch> GatherTouches();
};

}  // namespace velmora
