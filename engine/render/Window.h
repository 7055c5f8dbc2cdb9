#pragma once
#include <memory>
#include <string>

namespace velmora {

class Renderer;
class UiRenderer;

struct WindowOptions {
  std::string title = "Velmora";
  int width = 1280, height = 720;  // 16:9 landscape
  bool fullscreen = false;
  bool hidden = false;
  // Samples of the window's own picture; cameras that draw offscreen smooth edges with their
  // anti-aliasing mode instead.
  int msaa = 0;
  // Error flags drained and logged after every frame (on in debug builds; tests ask for it).
#ifdef NDEBUG
  bool glChecks = false;
#else
  bool glChecks = true;
#endif
  // Written from the last frame when the window closes (--screenshot).
  std::string screenshotPath;
};

// The game window with its GL 3.3 core context. It feeds the window system's events to the
// engine at frame start and draws the cameras, then the UI, at the end of each frame.
class Window {
 public:
  // Of the draw's late hook: late hooks with a higher priority (camera rigs) run before it.
  static constexpr int kDrawPriority = -1000;

  // Null when the engine runs headless or no window can be made (logged).
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool fullscreen() const;
  void SetFullscreen(bool on);
  Renderer& renderer() { return *renderer_; }

  // Draws the current state again (without stepping the game) and writes it as PNG.
  bool SaveScreenshot(const std::string& path);

 private:
  Window() = default;
  bool Create(const WindowOptions& options);
  void PollEvents();
  void DrawFrame(bool present);
  void UpdateSize();
  void PaceFrame();

  struct Sdl;
  std::unique_ptr<Sdl> sdl_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<UiRenderer> ui_;
  WindowOptions options_;
  int width_ = 0, height_ = 0;
  int swapInterval_ = -1;
  int frameHook_ = 0, drawHook_ = 0;
  double nextFrame_ = 0;
};

}  // namespace velmora
