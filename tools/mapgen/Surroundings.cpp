#include "tools/mapgen/Surroundings.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmora::mapgen {

namespace {

// How far out each ring of the mesh lies beyond the border, metres.
constexpr std::array<float, 10> kRings = {0, 100, 250, 450, 700, 1000, 1400, 1900, 2500, 3200};

float SmoothStep(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

Surroundings::Surroundings(const MapSource& source, const Heightfield& field, const GroundColours& colours)
    : field_(field), colours_(colours), noise_(source.terrain.seed + 211) {}

float Surroundings::Height(glm::vec2 p, float rim, float out) const {
  // The plain lies some way below the plateau; the far ridges climb back above it.
  const float plain = rim - kPlainBelowRim;
  float h = glm::mix(rim, plain, SmoothStep(250.0f, 1200.0f, out));
  h += 6.0f * noise_.Fbm(p / 300.0f, 3) * SmoothStep(0.0f, 300.0f, out);
  h += 110.0f * noise_.Ridged(p / 900.0f, 3) * SmoothStep(1200.0f, 2600.0f, out);
  return h;
}

std::shared_ptr<Mesh> Surroundings::Build() const {
  const int n = field_.resolution();
  // The rim, once round from the (0, 0) corner.
  std::vector<std::array<int, 2>> rim;
  for (int i = 0; i < n - 1; i += kRimStep) rim.push_back({i, 0});
  for (int i = 0; i < n - 1; i += kRimStep) rim.push_back({n - 1, i});
  for (int i = n - 1; i > 0; i -= kRimStep) rim.push_back({i, n - 1});
  for (int i = n - 1; i > 0; i -= kRimStep) rim.push_back({0, i});
  const int around = static_cast<int>(rim.size());
  const float half = field_.half();

  auto mesh = std::make_shared<Mesh>();
  for (float out : kRings) {
    const float scale = (half + out) / half;  // the border's square, grown outward
    for (const auto& [x, z] : rim) {
      glm::vec2 edge = field_.Position(x, z);
      float rimHeight = field_.at(x, z) - 1.0f;
      glm::vec2 p = edge * scale;
      float h = out == 0 ? rimHeight : Height(p, rimHeight, out);
      mesh->vertices.push_back({p.x, h, p.y});
      // Raised plateau and ridges show as rock, the plain as sand; one stratum, for at this size
      // the bands would run out as streaks.
      const float plain = rimHeight - kPlainBelowRim;
      mesh->colors.push_back(colours_.At({p, 0.0f, 0.0f, h - plain - 20.0f, 1e3f}));
    }
  }
  for (int r = 0; r + 1 < static_cast<int>(kRings.size()); ++r)
    for (int k = 0; k < around; ++k) {
      int a = r * around + k, b = r * around + (k + 1) % around;
      int c = a + around, d = b + around;
      // Clockwise from above, as the terrain's.
      mesh->triangles.insert(mesh->triangles.end(), {a, b, c, b, d, c});
    }
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace velmora::mapgen
