/*
 * Keeps a view's combined matrix, planes and handedness in step through SetMatrices, and feeds its
 * values to shaders and counters.
 */
#include "engine/render/RenderView.h"

#include "engine/render/Shader.h"

namespace velmora {

void RenderView::SetMatrices(const glm::mat4& v, const glm::mat4& p) {
  view = v;
  projection = p;
  viewProj = p * v;
  planes = Planes(viewProj);
  mirrored = glm::determinant(glm::mat3(v)) < 0.0f;
}

std::array<glm::vec4, 6> RenderView::Planes(const glm::mat4& m) {
  glm::mat4 t = glm::transpose(m);
  // After the transpose t[i] is row i, so the clip test -w <= x becomes the plane row 3 plus row
  // 0.
  std::array<glm::vec4, 6> p = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  // Unit normals let Visible compare plane distances with a radius.
  for (auto& q : p) q /= glm::length(glm::vec3(q));
  return p;
}

bool RenderView::Visible(const glm::vec3& c, float r) const {
  for (const auto& p : planes)
    if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
  return true;
}

void RenderView::Apply(Shader& s) const {
  s.Set("uViewProj", viewProj);
  s.Set("uCameraPos", position);
  environment.Apply(s);
}

void RenderView::CountDraw(long triangles) const {
  if (!stats) return;
  ++stats->drawCalls;
  stats->triangles += triangles;
}

}  // namespace velmora
