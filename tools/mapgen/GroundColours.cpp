/*
 * Mixes the ground colour in layers, each laid over the last: sand, gravel, fine speckle, rock and
 * road verge. The order matters, since a later layer hides the earlier ones by its weight.
 */
#include "tools/mapgen/GroundColours.h"

#include <algorithm>
#include <cmath>

namespace velmora::mapgen {

namespace {
// Rises from 0 at e0 to 1 at e1, level at both ends; e0 and e1 must differ. SmoothStep(1.5, 9,
// 5.25) has t = 0.5 and gives 0.5.
float SmoothStep(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}
}  // namespace

GroundColours::GroundColours(const MapSource& s)
    : noise_(s.terrain.seed + 101),
      duneHeight_(s.terrain.duneHeight),
      sandLight_(s.Colour("sand_light")),
      sandDark_(s.Colour("sand_dark")),
      gravel_(s.Colour("gravel")),
      rockRed_(s.Colour("rock_red")),
      rockPale_(s.Colour("rock_pale")),
      verge_(s.Colour("verge")) {}

Color GroundColours::At(const Ground& g) const {
  float shade = 0.5f + 0.5f * noise_.Fbm(g.p / 220.0f, 3);
  Color c = Color::Lerp(sandLight_, sandDark_, 0.25f + 0.6f * shade * (1.0f - 0.5f * g.slope));
  float patches = SmoothStep(0.25f, 0.6f, noise_.Fbm(g.p / 45.0f + glm::vec2(13, 2), 3));
  c = Color::Lerp(c, gravel_, 0.55f * patches);
  float speck = 0.94f + 0.06f * noise_.At(g.p / 3.0f);
  c = c * speck;
  // Steepness or height above the dunes is enough alone, as the larger weight counts.
  float rock = std::max(SmoothStep(0.32f, 0.55f, g.slope), SmoothStep(duneHeight_ + 1.5f, duneHeight_ + 6.0f, g.elevation));
  if (rock > 0) {
    float band = 0.5f + 0.5f * std::sin(g.height * 0.55f + 2.0f * noise_.At(g.p / 60.0f));
    Color r = Color::Lerp(rockRed_, rockPale_, band) * (1.0f - 0.25f * SmoothStep(0.5f, 0.9f, g.slope));
    c = Color::Lerp(c, r, rock);
  }
  // Comes after the rock so that verges cover it too: 70% up to 1.5 m from the road, nothing from
  // 9 m.
  c = Color::Lerp(c, verge_, 0.7f * (1.0f - SmoothStep(1.5f, 9.0f, g.fromRoad)));
  c.a = 1;
  return c;
}

}  // namespace velmora::mapgen
