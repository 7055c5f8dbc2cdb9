#pragma once

namespace velmora {

// Size of the drawable area in pixels. The window keeps it up to date; headless it stays at
// the UI's reference resolution.
class Screen {
 public:
  static constexpr int kReferenceWidth = 1920;
  static constexpr int kReferenceHeight = 1080;

  static int width() { return width_; }
  static int height() { return height_; }
  static bool fullScreen() { return fullScreen_; }
  static void SetSize(int w, int h) {
    width_ = w;
    height_ = h;
  }
  static void SetFullScreenFlag(bool on) { fullScreen_ = on; }

 private:
  static inline int width_ = kReferenceWidth, height_ = kReferenceHeight;
  static inline bool fullScreen_ = false;
};

}  // namespace velmora
