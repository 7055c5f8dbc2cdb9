#pragma once
// What the frame benchmarks that draw share: the display check, a scratch folder for the saves
// and anything the bench writes, a windowed engine with its window. The window, the engine and
// the folder go with it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/render/Window.h"

namespace velmora {

class WindowedBench {
 public:
  // name is the bench's, at the start of its "skipped" lines.
  explicit WindowedBench(const char* name) : name_(name) {
    char dir[] = "/tmp/velmora-bench-XXXXXX";
    if (mkdtemp(dir)) dir_ = dir;
  }
  ~WindowedBench() {
    window_.reset();
    engine_.reset();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  WindowedBench(const WindowedBench&) = delete;
  WindowedBench& operator=(const WindowedBench&) = delete;

  // False, having said so, where there is no display to draw on (Xvfb will do).
  bool HasDisplay() const {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    std::printf("%s: no display, skipped\n", name_);
    return false;
  }

  // Empty where no folder could be made.
  const std::string& dir() const { return dir_; }

  // The engine drawing into a window of width by height, its saves in the scratch folder; false,
  // having said so, where no window opens.
  // A second Open starts over with a new engine and window.
  bool Open(int width, int height) {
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
    Application::SetPersistentDataPath(dir_);
    return true;
  }

  // Only after Open returned true.
  Engine& engine() { return *engine_; }
  Window& window() { return *window_; }

 private:
  const char* name_;
  std::string dir_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Window> window_;
};

}  // namespace velmora
