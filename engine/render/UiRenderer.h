#pragma once
#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace velmora {

struct Color;
class GameObject;
class GlyphTextures;
class Image;
class Text;
class UiBatch;

// Draws the UI last, over the cameras, in one batched pass: every enabled root canvas by
// sorting order, each object's image and then its label before its children, in hierarchy
// order. Canvas units (1920x1080 reference) are scaled to the window by the canvas' scale.
// Masks clip their subtree; canvas groups fade it. A sprite name that is no vector sprite
// but a render texture shows that texture. A box turned about the view axis is drawn turned
// (a mask on it still clips to its unturned box). A sprite of parts is a picture of its shapes.
class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  void Draw(int width, int height);
  int drawCalls() const;

 private:
  struct Clip {
    bool on = false;
    glm::vec2 min{0.0f}, max{0.0f};
  };
  void DrawObject(GameObject& obj, float scale, Clip clip);
  // What a shape is and how an image fills it.
  struct Shape {
    std::string shape = "rect";
    float radius = 0.0f, thickness = 0.0f, rotation = 0.0f;
  };
  struct Fill {
    float radial = 1.0f, start = 0.0f;
    bool clockwise = true, mirrored = false;
  };
  void DrawImage(const Image& image, glm::vec2 min, glm::vec2 max, float scale, float alpha, const Clip& clip);
  void DrawShape(const Shape& s, glm::vec2 min, glm::vec2 max, Color c, float scale, const Fill& f, const Clip& clip);
  void DrawText(Text& text, glm::vec2 origin, glm::vec2 size, float scale, float alpha);
  std::unique_ptr<UiBatch> batch_;
  std::unique_ptr<GlyphTextures> glyphs_;
  static constexpr int kFontSweepFrames = 600;
  int framesSinceFontSweep_ = 0;
};

}  // namespace velmora
