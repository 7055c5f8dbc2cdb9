/*
 * Turns UI shapes into coloured, textured quads and draws them to the window's framebuffer.
 * Between Begin and End the shape methods build four corners and pass them to Quad, which applies
 * the current turn, stores six vertices and files the quad under a run chosen by RunFor. Clip and
 * turn hold for what follows until changed or reset by Begin. End copies the vertices into run
 * order, uploads them once and issues one draw per run. Construction and destruction call GL too,
 * so both need a current context.
 */
#include "engine/render/UiBatch.h"

#include <epoxy/gl.h>

#include <cmath>
#include <cstddef>

#include "engine/render/Shader.h"
#include "engine/render/ShaderSources.h"

namespace velmora {

UiBatch::UiBatch() {
  shader_ = std::make_unique<Shader>("UI", shaders::kUiVertex, shaders::kUiFragment);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  auto attrib = [](GLuint i, GLint n, size_t offset) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, n, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  attrib(0, 2, offsetof(Vertex, position));
  attrib(1, 2, offsetof(Vertex, uv));
  attrib(2, 4, offsetof(Vertex, color));
  attrib(3, 4, offsetof(Vertex, shape));
  attrib(4, 4, offsetof(Vertex, params));
  // Runs of flat shapes alone bind a white texel, so that every run binds some texture.
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

UiBatch::~UiBatch() {
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void UiBatch::Begin(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  vertices_.clear();
  runCount_ = 0;
  clip_ = false;
  turnCosSin_ = {1.0f, 0.0f};
  drawCalls_ = 0;
}

void UiBatch::SetClip(glm::vec2 min, glm::vec2 max, bool on) {
  clip_ = on;
  // Rounding outwards keeps partly covered pixels: 10.3 to 20.6 becomes 10 to 21, a width of 11. A
  // rect turned inside out by intersecting clips gets size 0 and hides everything, where a
  // negative size would be a GL error.
  glm::ivec2 a = glm::floor(min), b = glm::ceil(max);
  scissor_ = {a.x, a.y, std::max(0, b.x - a.x), std::max(0, b.y - a.y)};
}

void UiBatch::SetTurn(glm::vec2 centre, float angle) {
  turnCentre_ = centre;
  turnCosSin_ = {std::cos(angle), std::sin(angle)};
}

UiBatch::Run& UiBatch::RunFor(unsigned texture, glm::vec2 min, glm::vec2 max) {
  auto shares = [&](const Run& r) {
    return r.clip == clip_ && (!clip_ || r.scissor == scissor_) &&
           (texture == 0 || r.texture == 0 || r.texture == texture);
  };
  auto overlaps = [&](const Run& r) {
    return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
  };
  // Searches from the newest run back. With runs of textures 5 and 7, a new quad of texture 5
  // joins the first unless it overlaps the second's box.
  for (size_t i = runCount_; i-- > 0;) {
    Run& r = runs_[i];
    if (shares(r)) {
      // A flat run takes on the first texture that joins it, and from then on refuses others.
      if (r.texture == 0) r.texture = texture;
      r.min = glm::min(r.min, min);
      r.max = glm::max(r.max, max);
      return r;
    }
    // Joining anything earlier would put the quad beneath this run, so the search ends here.
    if (overlaps(r)) break;
  }
  // Growing the list can move the runs, so the returned reference holds just until the next call.
  if (runCount_ == runs_.size()) runs_.emplace_back();
  Run& r = runs_[runCount_++];
  r.texture = texture;
  r.clip = clip_;
  r.scissor = scissor_;
  r.min = min;
  r.max = max;
  r.quads.clear();
  return r;
}

void UiBatch::Quad(const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], const Color& c, glm::vec4 shape,
                   glm::vec4 params, unsigned texture) {
  if (c.a <= 0.0f) return;
  glm::vec2 centre(shape.x, shape.y), half(shape.z, shape.w);
  // Shapes are measured in the unturned frame, so rounded corners and radial fills turn with the quad.
  auto turned = [&](glm::vec2 q) {
    glm::vec2 d = q - turnCentre_;
    return turnCentre_ + glm::vec2(turnCosSin_.x * d.x - turnCosSin_.y * d.y, turnCosSin_.y * d.x + turnCosSin_.x * d.y);
  };
  glm::vec2 corners[4];
  for (int k = 0; k < 4; ++k) corners[k] = turned(p[k]);
  // The box is taken from the turned corners, since overlap depends on where the quad lands.
  glm::vec2 min = corners[0], max = corners[0];
  for (const glm::vec2& q : corners) {
    min = glm::min(min, q);
    max = glm::max(max, q);
  }
  RunFor(texture, min, max).quads.push_back(static_cast<uint32_t>(vertices_.size()));
  // Two triangles, 0 1 2 and 0 2 3, share a diagonal; End relies on six vertices in a row per
  // quad.
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (int k : order) vertices_.push_back({corners[k], uv[k], c.vec4(), glm::vec4(p[k] - centre, half), params});
}

void UiBatch::Rect(glm::vec2 min, glm::vec2 max, const Color& c, float radius, float outline) {
  RadialRect(min, max, c, radius, outline, 2.0f, 0.0f, true);
}

void UiBatch::RadialRect(glm::vec2 min, glm::vec2 max, const Color& c, float radius, float outline, float fill,
                         float startAngle, bool clockwise) {
  glm::vec2 half = (max - min) * 0.5f;
  if (half.x <= 0 || half.y <= 0 || fill <= 0.0f) return;
  // A 100 by 20 rect takes a radius of at most 10.
  radius = std::min(radius, std::min(half.x, half.y));
  // 2 or more means no radial cut at all.
  float signedFill = fill >= 1.0f ? 2.0f : (clockwise ? fill : -fill);
  glm::vec2 p[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
  // Flat shapes sample no texture, so their uv carries the start angle instead.
  glm::vec2 s(startAngle, 0.0f);
  glm::vec2 uv[4] = {s, s, s, s};
  Quad(p, uv, c, glm::vec4(min + half, half), glm::vec4(radius, 0, outline, signedFill), 0);
}

void UiBatch::Picture(glm::vec2 min, glm::vec2 max, unsigned texture, glm::vec2 uv0, glm::vec2 uv1,
                      const Color& c) {
  glm::vec2 p[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
  glm::vec2 uv[4] = {uv0, {uv0.x, uv1.y}, uv1, {uv1.x, uv0.y}};
  // The second number of params tells the kinds apart: 0 for flat shapes, 1 for pictures, 2 for
  // glyphs.
  Quad(p, uv, c, glm::vec4(0), glm::vec4(0, 1, 0, 2), texture);
}

void UiBatch::Glyph(glm::vec2 min, glm::vec2 max, unsigned texture, glm::vec2 tl, glm::vec2 br, const Color& c) {
  glm::vec2 p[4] = {min, {min.x, max.y}, max, {max.x, min.y}};
  glm::vec2 uv[4] = {{tl.x, br.y}, tl, {br.x, tl.y}, br};
  Quad(p, uv, c, glm::vec4(0), glm::vec4(0, 2, 0, 2), texture);
}

void UiBatch::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const Color& col) {
  // Repeating c leaves the second triangle, a c c, with no area.
  glm::vec2 p[4] = {a, b, c, c};
  glm::vec2 uv[4] = {};
  Quad(p, uv, col, glm::vec4(0), glm::vec4(0, 0, 0, 2), 0);
}

void UiBatch::Bar(glm::vec2 a, glm::vec2 b, float thickness, const Color& c) {
  glm::vec2 d = b - a;
  float l = glm::length(d);
  if (l <= 0) return;
  // n is half the thickness, square to the bar: from (0, 0) to (10, 0) at thickness 4 it is (0,
  // 2).
  glm::vec2 n = glm::vec2(-d.y, d.x) / l * (thickness * 0.5f);
  glm::vec2 p[4] = {a - n, a + n, b + n, b - n};
  glm::vec2 uv[4] = {};
  Quad(p, uv, c, glm::vec4(0), glm::vec4(0, 0, 0, 2), 0);
}

void UiBatch::End() {
  if (runCount_ == 0) return;
  ordered_.clear();
  // Quads that joined older runs lie out of order in vertices_, while each draw needs its own in
  // one stretch.
  for (size_t i = 0; i < runCount_; ++i)
    for (uint32_t q : runs_[i].quads) ordered_.insert(ordered_.end(), vertices_.begin() + q, vertices_.begin() + q + 6);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width_, height_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha takes the source at full weight, so half-clear paint over an opaque pixel leaves 1 (0.5
  // + 0.5) rather than 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  shader_->Use();
  shader_->Set("uViewSize", glm::vec2(width_, height_));
  shader_->Set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ordered_.size() * sizeof(Vertex)), ordered_.data(),
               GL_STREAM_DRAW);
  GLint first = 0;
  for (size_t i = 0; i < runCount_; ++i) {
    const Run& r = runs_[i];
    if (r.clip) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(r.scissor.x, r.scissor.y, r.scissor.z, r.scissor.w);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, r.texture != 0 ? r.texture : white_);
    const auto count = static_cast<GLsizei>(r.quads.size() * 6);
    glDrawArrays(GL_TRIANGLES, first, count);
    first += count;
    ++drawCalls_;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

}  // namespace velmora
