#pragma once
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace velmora {

struct ColliderState;

// The static colliders of a world filed by where they lie seen from above, so that a short ray
// visits the few under it: the broadphase's tree mixes them with what moves, and a wheel's ray
// walked it from the root for the map's chunks every step.
class StaticGrid {
 public:
  // Files a collider at its object's current bounds, or files it again where it now lies.
  void Put(ColliderState& st);
  void Take(ColliderState& st);

  // The filed colliders whose bounds meet the segment, in the order they were registered;
  // false when the segment crosses too many cells to ask.
  bool Near(const btVector3& from, const btVector3& to, std::vector<ColliderState*>& near) const;

 private:
  struct Placed {
    btVector3 lo, hi;
    int x0, x1, z0, z1;
    bool large;
  };
  struct Filed {
    ColliderState* st;
    btVector3 lo, hi;
  };
  static uint64_t Key(int x, int z);
  static void Drop(std::vector<Filed>& v, const ColliderState* st);
  // The colliders filed in a cell, or none; the last cell asked is kept, as a car's rays ask
  // the same one in turn.
  const std::vector<Filed>* Cell(uint64_t key) const;

  std::unordered_map<ColliderState*, Placed> placed_;
  std::unordered_map<uint64_t, std::vector<Filed>> cells_;
  std::vector<Filed> large_;  // over too many cells to file: met by every ray
  mutable bool lastKnown_ = false;
  mutable uint64_t lastKey_ = 0;
  mutable const std::vector<Filed>* lastCell_ = nullptr;
};

}  // namespace velmora
