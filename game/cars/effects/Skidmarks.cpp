/*
 * Lays tyre marks into one mesh whose buffers are sized in Setup and then reused as a ring.
 * AddSkidMark stores a mark and, if the previous one of its strip is still held, has AddSegment
 * write the quad between the two. LateUpdate then fades the older segments and flags the mesh once
 * per frame, however many marks came in. Marks and segments are counted apart, because the first
 * mark of a strip makes no segment.
 */
#include "game/cars/effects/Skidmarks.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

VELMORA_COMPONENT(Skidmarks);

namespace {
constexpr int kMostMarks = 16384;
}

// Each enabling starts over: the marks laid so far are dropped and the running numbers begin at 0
// again.
void Skidmarks::OnEnable() { Setup(); }

// Mesh coordinates are world coordinates: the store sits at the origin, unturned.
void Skidmarks::Setup() {
  // This has to come before the buffers are sized, since a negative count cast to size_t would ask
  // for a huge allocation.
  if (maxMarks < 0 || maxMarks > kMostMarks) {
    Log::Warning("Skidmarks ", gameObject()->name, ": ", maxMarks, " marks is outside 0 to ", kMostMarks);
    maxMarks = std::clamp(maxMarks, 0, kMostMarks);
  }
  Transform* t = transform();
  t->SetPosition(glm::vec3(0.0f));
  t->SetRotation(glm::quat(1, 0, 0, 0));
  auto* filter = gameObject()->GetComponent<MeshFilter>();
  if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
  auto* renderer = gameObject()->GetComponent<MeshRenderer>();
  if (!renderer) renderer = gameObject()->AddComponent<MeshRenderer>();
  renderer->castShadows = false;

  const auto n = static_cast<size_t>(maxMarks);
  skidmarks.assign(n, MarkSection{});
  values.assign(n, glm::vec2(0.0f));
  numMarks = segmentCount = 0;
  mesh = std::make_shared<Mesh>();
  mesh->name = "Skidmarks";
  mesh->vertices.assign(4 * n, glm::vec3(0.0f));
  mesh->normals.assign(4 * n, glm::vec3(0.0f));
  mesh->tangents.assign(4 * n, glm::vec4(0.0f));
  mesh->colors.assign(4 * n, Color(0, 0, 0, 0));
  mesh->uv.assign(4 * n, glm::vec2(0.0f));
  mesh->triangles.assign(6 * n, 0);
  for (size_t k = 0; k < n; ++k) {
    const int v = static_cast<int>(4 * k);
    mesh->uv[4 * k + 0] = {0, 0};
    mesh->uv[4 * k + 1] = {1, 0};
    mesh->uv[4 * k + 2] = {0, 1};
    mesh->uv[4 * k + 3] = {1, 1};
    int* tri = &mesh->triangles[6 * k];
    // Vertices 0 and 1 are the two edges at the segment's start, 2 and 3 those at its end. Both
    // triangles wind the same way, and the indices stay fixed while AddSegment rewrites the
    // vertices.
    tri[0] = v;
    tri[1] = v + 2;
    tri[2] = v + 1;
    tri[3] = v + 2;
    tri[4] = v + 3;
    tri[5] = v + 1;
  }
  mesh->RecalculateBounds();
  mesh->MarkChanged();
  filter->SetMesh(mesh);
  updated = false;
}

int Skidmarks::AddSkidMark(const glm::vec3& pos, const glm::vec3& normal, float intensity, int lastIndex) {
  if (!isActiveAndEnabled() || maxMarks <= 0 || skidmarks.empty()) return -1;
  intensity = std::min(intensity, 1.0f);
  // A negative intensity lays nothing, and the -1 handed back makes the caller's next mark start a
  // new strip.
  if (intensity < 0.0f) return -1;
  const glm::vec3 lifted = pos + normal * groundOffset;
  const auto slot = [&](int n) -> MarkSection& { return skidmarks[static_cast<size_t>(n % maxMarks)]; };
  if (lastIndex >= 0 && glm::distance(lifted, slot(lastIndex).pos) < minDistance) return lastIndex;

  MarkSection& mark = slot(numMarks);
  mark.pos = lifted;
  mark.normal = normal;
  mark.intensity = intensity;
  mark.lastIndex = lastIndex;
  // The mark just written has overwritten number numMarks - maxMarks. At mark 1500 with 1024 slots
  // that is 476, so a strip can be continued from 477 on; an older lastIndex adds no segment.
  if (lastIndex >= 0 && lastIndex > numMarks - maxMarks) {
    MarkSection& previous = slot(lastIndex);
    glm::vec3 d = mark.pos - previous.pos;
    glm::vec3 across = glm::cross(d, normal);
    float length = glm::length(across);
    // Two points at the same place or in line with the normal give no across direction; zero edges
    // then avoid a division by zero.
    across = length > 1e-5f ? across / length : glm::vec3(0.0f);
    mark.tangent = glm::vec4(across, 1.0f);
    mark.posl = mark.pos + across * markWidth * 0.5f;
    mark.posr = mark.pos - across * markWidth * 0.5f;
    // A strip's first mark was laid without a direction, so its tangent and edges are filled in
    // once the second mark is known.
    if (previous.lastIndex < 0) {
      previous.tangent = mark.tangent;
      previous.posl = mark.pos + across * markWidth * 0.15f;
      previous.posr = mark.pos - across * markWidth * 0.15f;
    }
    AddSegment(previous, mark);
  }
  updated = true;
  return numMarks++;
}

void Skidmarks::AddSegment(const MarkSection& previous, const MarkSection& next) {
  const size_t k = static_cast<size_t>(segmentCount % maxMarks), v = 4 * k;
  Mesh& m = *mesh;
  m.vertices[v] = previous.posl;
  m.vertices[v + 1] = previous.posr;
  m.vertices[v + 2] = next.posl;
  m.vertices[v + 3] = next.posr;
  m.normals[v] = m.normals[v + 1] = previous.normal;
  m.normals[v + 2] = m.normals[v + 3] = next.normal;
  m.tangents[v] = m.tangents[v + 1] = previous.tangent;
  m.tangents[v + 2] = m.tangents[v + 3] = next.tangent;
  m.colors[v] = m.colors[v + 1] = Color(0, 0, 0, previous.intensity);
  m.colors[v + 2] = m.colors[v + 3] = Color(0, 0, 0, next.intensity);
  // Fade works from these kept values, not from the colours, which it overwrites; otherwise the
  // dimming would compound from pass to pass.
  values[k] = glm::vec2(previous.intensity, next.intensity);
  // The slots not written yet must draw nothing.
  if (segmentCount == 0)
    for (size_t i = 4; i < m.vertices.size(); ++i) m.vertices[i] = m.vertices[0];
  // A pass over the whole ring for every segment laid cost more than the marks: the bounds grow
  // by each new segment and are made tight again whenever the ring starts over.
  if (k == 0) {
    m.RecalculateBounds();
  } else {
    for (size_t i = v; i < v + 4; ++i) {
      m.bounds.min = glm::min(m.bounds.min, m.vertices[i]);
      m.bounds.max = glm::max(m.bounds.max, m.vertices[i]);
    }
  }
  ++segmentCount;
  updated = true;
}

void Skidmarks::LateUpdate() {
  if (!updated) return;
  updated = false;
  // Fading comes before MarkChanged so that the new alphas are part of the change it announces.
  Fade();
  mesh->MarkChanged();
}

// The older half of a full ring fades towards its oldest segment.
void Skidmarks::Fade() {
  const int F = maxMarks / 2, S = segmentCount;
  // Here j counts from the oldest place in a full ring and n is the segment's running number. With
  // 1024 slots and 1500 segments, j = 0 is segment 476, which starts at alpha 0. Up to 512
  // segments the loop does not run, so nothing fades until the ring is more than half full.
  for (int j = std::max(0, maxMarks - S); j < F; ++j) {
    const int n = S - maxMarks + j;
    if (n < 0) continue;
    const size_t k = static_cast<size_t>(n % maxMarks), v = 4 * k;
    const float share = static_cast<float>(j) / F;
    const float start = share * values[k].x * _intensity;
    // The added 1/F carries the fade on to the next segment: at full intensity with F = 512,
    // segment j = 255 ends at 256/512, where j = 256 starts.
    const float end = (1.0f / F + share * values[k].y) * _intensity;
    Mesh& m = *mesh;
    m.colors[v].a = m.colors[v + 1].a = start;
    m.colors[v + 2].a = m.colors[v + 3].a = end;
  }
}

}  // namespace velmora
