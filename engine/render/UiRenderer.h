#pragma once

namespace velmora {

// Draws the UI last, over the cameras, in one batched pass at the reference resolution
// scaled to the window.
class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  void Draw(int width, int height);
};

}  // namespace velmora
