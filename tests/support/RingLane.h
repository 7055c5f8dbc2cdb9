#pragma once
#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "game/world/markers/Markers.h"

// The desert map's ring highway lane as its respawn points line it, by distance along it, and a
// pure-pursuit driver's steering and pedals for it. Shared by the map's tests and benchmarks.
struct RingLane {
  std::vector<glm::vec3> points;
  std::vector<float> along;

  explicit RingLane(velmora::Engine& engine) {
    for (velmora::RespawnPoints_Ref* p : engine.FindAll<velmora::RespawnPoints_Ref>(true)) {
      glm::vec3 at = p->transform()->position();
      // The ring's points come first; the next road's first point lies far from the last one.
      if (!points.empty() && glm::length(at - points.back()) > 150.0f) break;
      points.push_back(at);
    }
    // Closed, so that a long drive goes round.
    if (points.size() > 2) points.push_back(points.front());
    along.assign(points.size(), 0.0f);
    for (size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
  }

  // Where on the lane a point is: its distance along and its distance off it.
  void Locate(glm::vec3 p, float& s, float& off) const {
    off = 1e30f;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      glm::vec2 a(points[i].x, points[i].z), b(points[i + 1].x, points[i + 1].z), q(p.x, p.z);
      float u = std::clamp(glm::dot(q - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
      float d = glm::length(q - (a + (b - a) * u));
      if (d < off) {
        off = d;
        s = along[i] + u * (along[i + 1] - along[i]);
      }
    }
  }
  float length() const { return along.empty() ? 0.0f : along.back(); }
  glm::vec3 PointAt(float s) const {
    if (s > length()) s = std::fmod(s, length());
    size_t i = 0;
    while (i + 2 < points.size() && along[i + 1] < s) ++i;
    float u = std::clamp((s - along[i]) / (along[i + 1] - along[i]), 0.0f, 1.0f);
    return glm::mix(points[i], points[i + 1], u);
  }

  struct Pedals {
    float throttle, brake, steer;
  };
  // Pure pursuit of a point 20 m ahead of s, holding a speed.
  Pedals Pursue(glm::vec3 position, glm::vec3 forward, float s, float kmh, float targetKmh) const {
    glm::vec3 target = PointAt(s + 20.0f) - position;
    float angle =
        std::atan2(forward.x * target.z - forward.z * target.x, forward.x * target.x + forward.z * target.z);
    float error = targetKmh - kmh;
    return {std::clamp(error * 0.1f, 0.0f, 1.0f), std::clamp(-error * 0.05f, 0.0f, 1.0f),
            std::clamp(-angle * 8.0f, -1.0f, 1.0f)};
  }
};
