#pragma once
#include <string>

namespace velmora {

// An offscreen picture with a colour texture (high range or 8-bit) and, when asked, a depth
// texture, resized on demand. Made and freed with the context that draws it.
class FrameTarget {
 public:
  explicit FrameTarget(std::string name) : name_(std::move(name)) {}
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Ready at that size and format; false (logged once per change) when the framebuffer can't be made.
  bool Ensure(int width, int height, bool hdr, bool depth);
  void Bind() const;
  unsigned color() const { return color_; }
  unsigned depth() const { return depth_; }
  unsigned framebuffer() const { return fbo_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Release();
  std::string name_;
  unsigned fbo_ = 0, color_ = 0, depth_ = 0, context_ = 0;
  int width_ = 0, height_ = 0;
  bool hdr_ = false, hasDepth_ = false, complete_ = false;
};

}  // namespace velmora
