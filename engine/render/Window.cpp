/*
 * Opens an SDL window with its OpenGL context and drives both from two engine hooks. At frame
 * start SDL's queue is drained into InputEvents in drawable pixels with y up; late in the frame
 * the cameras and then the UI are drawn, the picture is swapped and the thread sleeps to hold the
 * frame rate cap. UpdateSize keeps width_, height_ and Screen in step, and drawing and event
 * positions rely on that size. The renderers are made after the context and freed before it.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/InputEvents.h"
#include "engine/platform/Screen.h"
#include "engine/render/GlErrors.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/UiRenderer.h"

namespace velmora {

struct Window::Sdl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

namespace {

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Higher priorities run first, so input and window size are fresh for frame-start hooks below
// 1000.
constexpr int kEventPriority = 1000;

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  Engine* engine = Engine::current();
  if (!engine || engine->headless()) return nullptr;
  std::unique_ptr<Window> w(new Window());
  if (!w->Create(options)) return nullptr;
  return w;
}

bool Window::Create(const WindowOptions& options) {
  options_ = options;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("no window: ", SDL_GetError());
    return false;
  }
  sdl_ = std::make_unique<Sdl>();
  // SDL reads these attributes when it makes the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  if (options.glChecks) SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_DEBUG_FLAG);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Tries the asked sample count first, then none: with msaa 4 on a driver that has no such
  // format, the second round can still give a plain window.
  for (int msaa : {options.msaa, 0}) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa > 0 ? msaa : 0);
    sdl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (sdl_->window) break;
  }
  if (!sdl_->window) {
    Log::Error("no window: ", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  sdl_->context = SDL_GL_CreateContext(sdl_->window);
  // epoxy reports 3.3 as 33. It needs a current context, which SDL_GL_CreateContext leaves behind.
  if (!sdl_->context || epoxy_gl_version() < 33) {
    Log::Error("no OpenGL 3.3 core context: ", SDL_GetError());
    if (sdl_->context) SDL_GL_DeleteContext(sdl_->context);
    SDL_DestroyWindow(sdl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // An empty sdl_ tells the destructor that everything is already released.
    sdl_.reset();
    return false;
  }
  SDL_GL_MakeCurrent(sdl_->window, sdl_->context);
  GraphicsDevice::ContextCreated();
  GlErrors::Install(options.glChecks);
  Log::Info("window: OpenGL ", reinterpret_cast<const char*>(glGetString(GL_VERSION)), " on ",
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  DeviceInfo::SetGraphicsDeviceName(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  if (options.msaa > 0) glEnable(GL_MULTISAMPLE);
  UpdateSize();
  renderer_ = std::make_unique<Renderer>();
  ui_ = std::make_unique<UiRenderer>();
  Engine* engine = Engine::current();
  // Both hooks capture this, so their ids are kept for the destructor to remove.
  frameHook_ = engine->AddHook(Engine::Hook::FrameStart, [this] { PollEvents(); }, kEventPriority);
  drawHook_ = engine->AddHook(Engine::Hook::Late, [this] { DrawFrame(true); }, kDrawPriority);
  nextFrame_ = Now();
  return true;
}

Window::~Window() {
  if (!sdl_) return;
  DeviceInfo::SetGraphicsDeviceName("");
  // Draws one more frame, so it has to run while the context and both renderers still exist.
  if (!options_.screenshotPath.empty()) SaveScreenshot(options_.screenshotPath);
  if (Engine* e = Engine::current()) {
    e->RemoveHook(frameHook_);
    e->RemoveHook(drawHook_);
  }
  ui_.reset();
  renderer_.reset();
  GraphicsDevice::ContextDestroyed();
  SDL_GL_DeleteContext(sdl_->context);
  SDL_DestroyWindow(sdl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  // Without a window, code that reads Screen gets the reference size again.
  Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
  Screen::SetFullScreenFlag(false);
}

bool Window::fullscreen() const {
  // The desktop flag includes the bit of exclusive fullscreen, so a plain non-zero test would also
  // accept that mode.
  return (SDL_GetWindowFlags(sdl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::SetFullscreen(bool on) {
  SDL_SetWindowFullscreen(sdl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Reads the result back at once instead of waiting for the resize event, so Screen is right even
  // if SDL refused the switch.
  UpdateSize();
}

void Window::UpdateSize() {
  SDL_GL_GetDrawableSize(sdl_->window, &width_, &height_);
  Screen::SetSize(width_, height_);
  Screen::SetFullScreenFlag(fullscreen());
}

void Window::PollEvents() {
  int winW = 1, winH = 1;
  SDL_GetWindowSize(sdl_->window, &winW, &winH);
  // Mouse positions come in window points; the game works in drawable pixels, bottom up.
  float sx = static_cast<float>(width_) / static_cast<float>(std::max(winW, 1));
  float sy = static_cast<float>(height_) / static_cast<float>(std::max(winH, 1));
  // Scales and flips y: with a window 720 points and 1440 pixels high, sy is 2 and y 100 becomes
  // 1440 - 200 = 1240.
  auto point = [&](int x, int y) { return glm::vec2(x * sx, height_ - y * sy); };
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    InputEvent e;
    switch (ev.type) {
      case SDL_QUIT:
        e.type = InputEvent::Type::Quit;
        Engine::current()->RequestQuit();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        e.type = ev.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        e.key = ev.key.keysym.sym;
        e.scancode = ev.key.keysym.scancode;
        e.modifiers = ev.key.keysym.mod;
        e.repeat = ev.key.repeat != 0;
        bool toggle = ev.key.keysym.sym == SDLK_F11 ||
                      (ev.key.keysym.sym == SDLK_RETURN && (ev.key.keysym.mod & KMOD_ALT));
        // Key repeats are left out, or holding the key would flip the mode over and over. The key
        // event is still pushed.
        if (ev.type == SDL_KEYDOWN && !e.repeat && toggle) SetFullscreen(!fullscreen());
        break;
      }
      case SDL_TEXTINPUT:
        e.type = InputEvent::Type::TextInput;
        e.text = ev.text.text;
        break;
      case SDL_MOUSEMOTION:
        // SDL also reports touches as mouse events; the finger cases below handle them, so passing
        // these on would count a touch twice. The continue goes to the next SDL event without a
        // push.
        if (ev.motion.which == SDL_TOUCH_MOUSEID) continue;
        e.type = InputEvent::Type::MouseMove;
        e.position = point(ev.motion.x, ev.motion.y);
        e.delta = glm::vec2(ev.motion.xrel * sx, -ev.motion.yrel * sy);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID) continue;
        e.type = ev.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
        e.button = ev.button.button;
        e.position = point(ev.button.x, ev.button.y);
        break;
      case SDL_MOUSEWHEEL: {
        e.type = InputEvent::Type::MouseWheel;
        e.delta = glm::vec2(ev.wheel.preciseX, ev.wheel.preciseY);
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        e.position = point(mx, my);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        e.type = ev.type == SDL_FINGERDOWN   ? InputEvent::Type::TouchDown
                 : ev.type == SDL_FINGERUP   ? InputEvent::Type::TouchUp
                                             : InputEvent::Type::TouchMove;
        e.fingerId = ev.tfinger.fingerId;
        // Finger positions are shares of the window, 0 to 1 from the top: y 0.25 at a height of
        // 1080 gives 810.
        e.position = glm::vec2(ev.tfinger.x * width_, (1.0f - ev.tfinger.y) * height_);
        e.delta = glm::vec2(ev.tfinger.dx * width_, -ev.tfinger.dy * height_);
        break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          UpdateSize();
          e.type = InputEvent::Type::Resize;
          e.width = width_;
          e.height = height_;
        } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          e.type = InputEvent::Type::FocusLost;
        } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          e.type = InputEvent::Type::FocusGained;
        } else {
          continue;
        }
        break;
      default:
        continue;
    }
    InputEvents::Push(e);
  }
}

void Window::DrawFrame(bool present) {
  SDL_GL_MakeCurrent(sdl_->window, sdl_->context);
  renderer_->RenderFrame(width_, height_);
  double uiStart = RenderStats::ThreadCpuMs();
  ui_->Draw(width_, height_);
  RenderStats& stats = renderer_->stats();
  stats.submitMs += RenderStats::ThreadCpuMs() - uiStart;
  stats.uiDrawCalls = ui_->drawCalls();
  stats.drawCalls += stats.uiDrawCalls;
  if (GlErrors::checking()) GlErrors::Check("the frame");
  if (!present) return;
  // Must precede the swap, after which the back buffer's contents are undefined.
  Screenshot::WritePending(width_, height_);
  int interval = QualitySettings::vSyncCount > 0 ? 1 : 0;
  // swapInterval_ starts at -1, so the first presented frame sets it; later ones call SDL just on
  // a change.
  if (interval != swapInterval_) {
    SDL_GL_SetSwapInterval(interval);
    swapInterval_ = interval;
  }
  SDL_GL_SwapWindow(sdl_->window);
  PaceFrame();
}

void Window::PaceFrame() {
  int fps = QualitySettings::targetFrameRate;
  double now = Now();
  if (fps <= 0) {
    // With no cap the due time follows the clock, so a cap set later starts from here.
    nextFrame_ = now;
    return;
  }
  double period = 1.0 / fps;
  // Counts from the last due time, not from now, so a late wake-up does not shift later frames. At
  // 50 fps with 10.00 s as the last due time the next is 10.02: reached at 10.005 the thread
  // sleeps 15 ms, reached at 10.05 it is over a period late and restarts from 10.05.
  nextFrame_ += period;
  // After a long stall the cap starts afresh instead of rushing to catch up.
  if (nextFrame_ < now - period) nextFrame_ = now;
  if (nextFrame_ > now) std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame_ - now));
}

bool Window::SaveScreenshot(const std::string& path) {
  // No swap, so the picture is still in the back buffer to read, and no pacing sleep.
  DrawFrame(false);
  return Screenshot::WritePng(path, Screenshot::Read(width_, height_));
}

}  // namespace velmora
