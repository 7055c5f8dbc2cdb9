/*
 * Estimates how fast each corner of the AI route can be taken. MeasureCorners collects the corner
 * objects, DetectCorners derives angle, radius, speed and sharpness from their neighbours, and the
 * results fill corners and any corner object without a speed. Order matters throughout, since the
 * objects' sequence is taken as the route and an index links each result to its object.
 */
#include <algorithm>
#include <cmath>

#include "game/racing/flow/RacingSetupManager.h"
#include "game/racing/RacingDataProfile.h"
#include "game/racing/template/BrakeZonesManager.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"

namespace velmora {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Height is dropped so that a crest or dip in the road does not count as a bend.
glm::vec3 Flat(glm::vec3 p) { return {p.x, 0.0f, p.z}; }

struct Triangle {
  float product = 0;  // of the three sides
  float area = 0;
};

Triangle Measure(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  const float ac = glm::distance(a, c), ab = glm::distance(a, b), bc = glm::distance(b, c);
  const float s = (ac + ab + bc) * 0.5f;
  // The area comes from the side lengths by Heron's formula: sides 3, 4, 5 give product 60 and
  // area 6. Rounding can push the term below zero for points nearly on a line, and the square root
  // would then be NaN.
  return {ac * ab * bc, std::sqrt(std::max(0.0f, s * (s - ac) * (s - ab) * (s - bc)))};
}

}  // namespace

float RacingSetupManager::CalculateCornerRadius(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  const Triangle t = Measure(a, b, c);
  // The 3, 4, 5 triangle gives 60 / 24 = 2.5.
  return t.area < 0.001f ? kInfinity : t.product / (4.0f * t.area);
}

float RacingSetupManager::CalculateCornerSharpnessByCurvature(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  const Triangle t = Measure(a, b, c);
  // The small addend prevents a division by zero, so points on a line give a huge radius and a
  // sharpness near 0. Coinciding points give radius 0 and count as fully sharp.
  const float radius = t.product / (4.0f * t.area + 1e-4f);
  return radius > 0.0f ? std::clamp(10.0f / radius, 0.0f, 1.0f) : 1.0f;
}

float RacingSetupManager::CalculateCornerSpeed(float cornerRadius, float carRank, float grip, float minSpeed,
                                               float maxSpeed) {
  const float t = std::clamp((carRank - 100.0f) / 900.0f, 0.0f, 1.0f);
  // Rank 100 or less gives 0.8 and rank 1000 or more gives 1.3. At a radius of 32 and grip 0.35
  // that is about 21 and 35 km/h; the 3.6 below turns m/s into km/h.
  const float factor = 0.8f + 0.5f * std::pow(t, 0.8f);
  const float v = std::isinf(cornerRadius) ? maxSpeed
                                           : std::sqrt(std::pow(std::max(cornerRadius, 0.0f), 0.8f) * grip * 9.81f) *
                                                 factor * 3.6f;
  // The lower bound is applied last, so it wins if the bounds ever cross.
  return std::max(minSpeed, std::min(v, maxSpeed));
}

int RacingSetupManager::Whole(float v) {
  // NaN is written the same way as infinity. The range tests below are needed because converting a
  // float outside int's range is undefined.
  if (!std::isfinite(v)) return kInfiniteWhole;
  const float cut = std::trunc(v);
  if (cut <= static_cast<float>(std::numeric_limits<int>::min())) return kInfiniteWhole;
  if (cut >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(cut);
}

std::vector<RacingSetupManager::Detected> RacingSetupManager::DetectCorners(const std::vector<glm::vec3>& points,
                                                                            int rank, float minSpeed, float maxSpeed,
                                                                            float threshold, float minDistance) {
  std::vector<Detected> out;
  const size_t n = points.size();
  if (n < 3) return out;
  for (size_t i = 1; i + 1 < n; ++i) {
    // Neighbours are taken two points away and held to the route's ends: with five points, index 3
    // looks back to 1 and ahead to 4.
    const glm::vec3 a = Flat(points[i >= 2 ? i - 2 : 0]), b = Flat(points[i]), c = Flat(points[std::min(i + 2, n - 1)]);
    const glm::vec3 d1 = b - a, d2 = c - b;
    const float l1 = glm::length(d1), l2 = glm::length(d2);
    // The angle is the change of heading, 0 for straight on and 90 for a square turn. It stays 0
    // when two of the points coincide.
    float angle = 0.0f;
    if (l1 * l2 >= 1e-15f) {
      const glm::vec3 n1 = l1 > 0.00001f ? d1 / l1 : glm::vec3(0.0f), n2 = l2 > 0.00001f ? d2 / l2 : glm::vec3(0.0f);
      angle = std::acos(std::clamp(glm::dot(n1, n2), -1.0f, 1.0f)) * 57.29578f;
    }
    // Written as negated tests so that a NaN is rejected too. The distance is to the point two
    // ahead, not to the next one.
    if (!(angle < threshold) || !(glm::distance(b, c) > minDistance)) continue;
    const float radius = CalculateCornerRadius(a, b, c);
    CornerInfo info;
    info.position = b;
    info.radius = radius;
    info.angle = angle;
    info.speed = Whole(CalculateCornerSpeed(radius, static_cast<float>(rank), kGrip, minSpeed, maxSpeed));
    info.sharpness = CalculateCornerSharpnessByCurvature(a, b, c);
    out.push_back({i, info});
  }
  return out;
}

void RacingSetupManager::SpeedBounds(float& minSpeed, float& maxSpeed) {
  minSpeed = 10.0f;
  maxSpeed = 550.0f;
  if (const SharedDatabaseProfiles_Master* shared = SharedDatabaseProfiles_Master::instance_SDPM.get()) {
    // A bound of zero or less counts as unset and keeps the default.
    if (shared->MinTopSpeed > 0) minSpeed = static_cast<float>(shared->MinTopSpeed);
    if (shared->MaxTopSpeed > 0) maxSpeed = static_cast<float>(shared->MaxTopSpeed);
  }
}

void RacingSetupManager::MeasureCorners() {
  angleThreshold = kAngleThreshold;
  minCornerDistance = kMinCornerDistance;
  BrakeZonesManager.clear();
  std::vector<glm::vec3> points;
  for (::velmora::BrakeZonesManager* corner : gameObject()->GetComponentsInChildren<::velmora::BrakeZonesManager>()) {
    // Both lists grow in the same loop, so a detected index fits either.
    BrakeZonesManager.push_back(corner);
    points.push_back(corner->transform()->position());
  }
  const RacingDataProfile* selection = RacingDataProfile::instance.get();
  if (selection && selection->RacingTypesProfile)
    RecommendedRank = selection->RacingTypesProfile->racing_CarsRank_Profile.RecommendedRank;
  float minSpeed = 0, maxSpeed = 0;
  SpeedBounds(minSpeed, maxSpeed);
  corners.clear();
  for (const Detected& d : DetectCorners(points, RecommendedRank, minSpeed, maxSpeed, angleThreshold, minCornerDistance)) {
    ::velmora::BrakeZonesManager* corner = BrakeZonesManager[d.index].get();
    // The template generator measures each corner on the route itself, and the AI's braking is
    // tuned to those speeds: only a corner authored without a speed takes the estimate.
    if (corner->MinSpeed <= 0) {
      corner->MinSpeed = static_cast<float>(d.info.speed);
      corner->Sharpness = d.info.sharpness;
      // A straight stretch has an infinite radius, stored as the large negative kInfiniteWhole.
      corner->Radius = static_cast<float>(Whole(d.info.radius));
    }
    CornerInfo info = d.info;
    // A corner object C with radius 32.4 and speed 21 is listed as C__32__21. The entry holds the
    // estimate even where the object kept its authored speed.
    info.name = corner->gameObject()->name + "__" + std::to_string(Whole(d.info.radius)) + "__" + std::to_string(d.info.speed);
    corners.push_back(info);
  }
}

}  // namespace velmora
