#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/GlErrors.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "support/EngineFixture.h"

// An engine drawing into a window; tests skip when no display is there (plain ctest without Xvfb).
// Base is EngineFixture or a fixture built on it that brings its own helpers.
template <class Base = EngineFixture>
class WindowFixtureOn : public Base {
 public:
  static bool HasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

 protected:
  void SetUp() override {
    this->options.headless = false;
    Base::SetUp();
    if (!HasDisplay()) GTEST_SKIP() << "no display";
    window = velmora::Window::Open(windowOptions);
    if (!window) GTEST_SKIP() << "no window could be opened";
    glErrorsBefore_ = velmora::GlErrors::reported();
  }
  void TearDown() override {
    // Whatever a windowed test draws, OpenGL finds nothing wrong with it, unless the test asks for that.
    if (window && !expectGlErrors) {
      EXPECT_EQ(velmora::GlErrors::reported(), glErrorsBefore_) << "OpenGL errors logged";
    }
    window.reset();
    Base::TearDown();
    velmora::RenderTexture::ReleaseAll();
  }

  // The window's last frame, saved as a PNG in the data folder (and copied to
  // VELMORA_SCREENSHOT_DIR when set, to look at) and read back.
  velmora::Screenshot::Image Shot(const std::string& name) {
    const std::string path = this->dataDir + "/" + name;
    EXPECT_TRUE(window->SaveScreenshot(path));
    if (const char* keep = std::getenv("VELMORA_SCREENSHOT_DIR"))
      std::filesystem::copy_file(path, std::string(keep) + "/" + name,
                                 std::filesystem::copy_options::overwrite_existing);
    return velmora::Screenshot::Read(window->width(), window->height());
  }

  velmora::WindowOptions windowOptions = [] {
    velmora::WindowOptions w;
    w.width = 640;
    w.height = 360;
    w.glChecks = true;
    return w;
  }();  // set before SetUp for another size
  std::unique_ptr<velmora::Window> window;
  bool expectGlErrors = false;

 private:
  int glErrorsBefore_ = 0;
};

using WindowFixture = WindowFixtureOn<>;
