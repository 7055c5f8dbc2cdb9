#pragma once
#include <cstdlib>
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"
#include "support/EngineFixture.h"

// An engine drawing into a window; tests skip when no display is there (plain ctest without Xvfb).
class WindowFixture : public EngineFixture {
 public:
  static bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

 protected:
  void SetUp() override {
    options.headless = false;
    EngineFixture::SetUp();
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    window = velmora::Window::Open(windowOptions);
    if (!window) GTEST_SKIP() << "no window could be opened";
  }
  void TearDown() override {
    window.reset();
    EngineFixture::TearDown();
    velmora::RenderTexture::ReleaseAll();
  }

  velmora::WindowOptions windowOptions = [] {
    velmora::WindowOptions w;
    w.width = 640;
    w.height = 360;
    return w;
  }();  // set before SetUp for another size
  std::unique_ptr<velmora::Window> window;
};
