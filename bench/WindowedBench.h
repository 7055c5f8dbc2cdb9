#pragma once
// What the frame benchmarks that draw share: the display check, a scratch folder for the saves
// and anything the bench writes, a windowed engine with its window. The window, the engine and
// the folder go with it.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/BenchFolder.h"
#include "engine/core/Engine.h"
#include "engine/render/Window.h"

namespace velmora {

class WindowedBench {
 public:
  // name is the bench's, at the start of its "skipped" lines.
  explicit WindowedBench(const char* name) : name_(name) {}
  ~WindowedBench() {
    window_.reset();
    engine_.reset();
  }
  WindowedBench(const WindowedBench&) = delete;
  WindowedBench& operator=(const WindowedBench&) = delete;

  const std::string& dir() const { return folder_.dir(); }

  // The engine drawing into a window of width by height, its saves in the scratch folder; false,
  // having said so, where there is no display (Xvfb will do) or no window opens: the bench is
  // then skipped. A second Open starts over with a new engine and window.
  bool Open(int width, int height) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
      std::printf("%s: no display, skipped\n", name_);
      return false;
    }
    window_.reset();
    engine_.reset();
    EngineOptions o;
    o.headless = false;
    engine_ = std::make_unique<Engine>(o);
    WindowOptions w;
    w.width = width;
    w.height = height;
    window_ = Window::Open(w);
    if (!window_) {
      std::printf("%s: no window could be opened, skipped\n", name_);
      return false;
    }
    return true;
  }

  // Only after Open returned true.
  Engine& engine() { return *engine_; }
  Window& window() { return *window_; }

 private:
  const char* name_;
  BenchFolder folder_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Window> window_;
};

}  // namespace velmora
