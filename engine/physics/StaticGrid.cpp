/*
 * Files colliders' bounds in square cells over x and z, so that a segment is tested against few of
 * them. Put copies a collider's broadphase bounds into each cell they cover, or into one shared
 * list when they cover too many; Take undoes this from the stored cell range. Near gathers from
 * the cells under the segment and from the shared list, or returns false without an answer. The
 * bounds are copies, so a collider that moved must be Put again.
 */
#include "engine/physics/StaticGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletState.h"

namespace velmora {

namespace {

constexpr float kCell = 64.0f;
constexpr int kMostCellsFiled = 256;  // a collider over more is met by every ray
constexpr int kMostCellsAsked = 4;
// Bullet's narrow tests meet a shape a hair outside its bounds: the bounds grow by this much.
constexpr float kMargin = 0.01f;

// Floor, not truncation, keeps cells even across zero: -1 falls in cell -1 and 63 in cell 0.
int CellOf(float v) { return static_cast<int>(std::floor(v / kCell)); }

// Each axis narrows the part of the segment, from 0 to 1, that lies within the bounds; once enter
// passes leave, nothing is left. Going from x 0 to 10 against bounds 2 to 4 keeps 0.2 to 0.4.
bool Meets(const btVector3& from, const btVector3& to, const btVector3& lo, const btVector3& hi) {
  float enter = 0.0f, leave = 1.0f;
  for (int i = 0; i < 3; ++i) {
    const float d = to[i] - from[i];
    if (d == 0.0f) {
      if (from[i] < lo[i] || from[i] > hi[i]) return false;
      continue;
    }
    float t0 = (lo[i] - from[i]) / d, t1 = (hi[i] - from[i]) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

}  // namespace

// The casts through uint32_t keep a negative z from spreading its sign bits over x's half.
uint64_t StaticGrid::Key(int x, int z) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
}

void StaticGrid::Put(ColliderState& st) {
  Take(st);
  // Take may have returned before its own reset, and a remembered miss would hide a cell created
  // below.
  lastKnown_ = false;
  const btBroadphaseProxy* proxy = st.object ? st.object->getBroadphaseHandle() : nullptr;
  if (!proxy) return;
  const btVector3 grow(kMargin, kMargin, kMargin);
  Placed p{proxy->m_aabbMin - grow, proxy->m_aabbMax + grow, 0, 0, 0, 0, false};
  const float lo[2] = {p.lo.x(), p.lo.z()}, hi[2] = {p.hi.x(), p.hi.z()};
  bool finite = std::isfinite(lo[0] + lo[1] + hi[0] + hi[1]);
  // Counted in double before the casts to int, which huge bounds would overflow.
  double cells = finite ? (std::floor(hi[0] / kCell) - std::floor(lo[0] / kCell) + 1.0) *
                              (std::floor(hi[1] / kCell) - std::floor(lo[1] / kCell) + 1.0)
                        : 0.0;
  p.large = !finite || cells > kMostCellsFiled;
  st.gridded = true;
  const Filed filed{&st, p.lo, p.hi};
  if (p.large) {
    large_.push_back(filed);
  } else {
    p.x0 = CellOf(lo[0]);
    p.x1 = CellOf(hi[0]);
    p.z0 = CellOf(lo[1]);
    p.z1 = CellOf(hi[1]);
    for (int z = p.z0; z <= p.z1; ++z)
      for (int x = p.x0; x <= p.x1; ++x) cells_[Key(x, z)].push_back(filed);
  }
  placed_.emplace(&st, p);
}

void StaticGrid::Take(ColliderState& st) {
  if (!st.gridded) return;
  auto it = placed_.find(&st);
  if (it == placed_.end()) return;
  // lastCell_ may point at a cell erased below.
  lastKnown_ = false;
  const Placed& p = it->second;
  if (p.large) {
    Drop(large_, &st);
  } else {
    for (int z = p.z0; z <= p.z1; ++z)
      for (int x = p.x0; x <= p.x1; ++x) {
        auto cell = cells_.find(Key(x, z));
        if (cell == cells_.end()) continue;
        Drop(cell->second, &st);
        if (cell->second.empty()) cells_.erase(cell);
      }
  }
  placed_.erase(it);
  st.gridded = false;
}

void StaticGrid::Drop(std::vector<Filed>& v, const ColliderState* st) {
  v.erase(std::remove_if(v.begin(), v.end(), [&](const Filed& f) { return f.st == st; }), v.end());
}

const std::vector<StaticGrid::Filed>* StaticGrid::Cell(uint64_t key) const {
  if (!lastKnown_ || key != lastKey_) {
    auto cell = cells_.find(key);
    lastCell_ = cell == cells_.end() ? nullptr : &cell->second;
    lastKey_ = key;
    lastKnown_ = true;
  }
  return lastCell_;
}

bool StaticGrid::Near(const btVector3& from, const btVector3& to, std::vector<ColliderState*>& near) const {
  near.clear();
  const float lo[2] = {std::min(from.x(), to.x()), std::min(from.z(), to.z())};
  const float hi[2] = {std::max(from.x(), to.x()), std::max(from.z(), to.z())};
  if (!std::isfinite(lo[0] + lo[1] + hi[0] + hi[1])) return false;
  const float fx0 = std::floor(lo[0] / kCell), fx1 = std::floor(hi[0] / kCell);
  const float fz0 = std::floor(lo[1] / kCell), fz1 = std::floor(hi[1] / kCell);
  // This counts the rectangle around the segment, not the cells it crosses: a diagonal over 2 by 2
  // cells counts 4 and is answered, a run of 5 is not.
  if ((fx1 - fx0 + 1.0f) * (fz1 - fz0 + 1.0f) > static_cast<float>(kMostCellsAsked)) return false;
  auto consider = [&](const Filed& f) {
    if (!Meets(from, to, f.lo, f.hi)) return;
    // In registration order, each once: a collider filed in two cells is met in both.
    auto at = std::lower_bound(near.begin(), near.end(), f.st, [](const ColliderState* a, const ColliderState* b) {
      return a->seq < b->seq;
    });
    if (at == near.end() || *at != f.st) near.insert(at, f.st);
  };
  for (int z = static_cast<int>(fz0); z <= static_cast<int>(fz1); ++z)
    for (int x = static_cast<int>(fx0); x <= static_cast<int>(fx1); ++x) {
      if (const std::vector<Filed>* cell = Cell(Key(x, z)))
        for (const Filed& f : *cell) consider(f);
    }
  for (const Filed& f : large_) consider(f);
  return true;
}

}  // namespace velmora
