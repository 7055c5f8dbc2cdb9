#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"

namespace velmora {

class Shader;

// Collects the UI's shapes, pictures and glyphs in window pixels (origin bottom left) and
// draws them in as few calls as texture and clip changes allow, in the order given.
class UiBatch {
 public:
  UiBatch();
  ~UiBatch();

  void Begin(int width, int height);
  // While on, what follows is clipped to the rect (pixels).
  void SetClip(glm::vec2 min, glm::vec2 max, bool on);
  // While not 0, what follows is turned by the angle (radians, anticlockwise) about the point (pixels).
  void SetTurn(glm::vec2 centre, float angle);
  // A rectangle, with rounded corners and / or only an outline of the given thickness.
  void Rect(glm::vec2 min, glm::vec2 max, const Color& c, float radius = 0, float outline = 0);
  // The same, keeping only the fill fraction of a turn from the start angle (radians, 0 to
  // the right, counted anticlockwise), clockwise or not.
  void RadialRect(glm::vec2 min, glm::vec2 max, const Color& c, float radius, float outline, float fill,
                  float startAngle, bool clockwise);
  // A texture on a rect; uv of the bottom-left and top-right corners.
  void Picture(glm::vec2 min, glm::vec2 max, unsigned texture, glm::vec2 uv0, glm::vec2 uv1, const Color& c);
  // A glyph from a one-channel atlas page; uvTopLeft is drawn at the top-left corner.
  void Glyph(glm::vec2 min, glm::vec2 max, unsigned texture, glm::vec2 uvTopLeft, glm::vec2 uvBottomRight,
             const Color& c);
  void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, const Color& col);
  // A straight bar of the given thickness from a to b.
  void Bar(glm::vec2 a, glm::vec2 b, float thickness, const Color& c);
  void End();

  int drawCalls() const { return drawCalls_; }

 private:
  struct Vertex {
    glm::vec2 position, uv;
    glm::vec4 color, shape, params;
  };
  // Quads that draw in one call. A quad joins the latest run it may share a call with, so long as
  // none drawn after that run overlaps it: what shows is the same as in the order given.
  struct Run {
    unsigned texture;  // 0 while it holds only flat shapes, which sample none
    bool clip;
    glm::ivec4 scissor;
    glm::vec2 min, max;           // of its quads
    std::vector<uint32_t> quads;  // first vertices, in drawing order
  };
  void Quad(const glm::vec2 (&p)[4], const glm::vec2 (&uv)[4], const Color& c, glm::vec4 shapeCentreHalf,
            glm::vec4 params, unsigned texture);
  Run& RunFor(unsigned texture, glm::vec2 min, glm::vec2 max);
  std::unique_ptr<Shader> shader_;
  std::vector<Vertex> vertices_, ordered_;
  std::vector<Run> runs_;  // kept with their quads' storage from frame to frame
  size_t runCount_ = 0;
  unsigned vao_ = 0, vbo_ = 0, white_ = 0;
  bool clip_ = false;
  glm::vec2 turnCentre_{0.0f}, turnCosSin_{1.0f, 0.0f};
  glm::ivec4 scissor_{0};
  int width_ = 1, height_ = 1, drawCalls_ = 0;
};

}  // namespace velmora
