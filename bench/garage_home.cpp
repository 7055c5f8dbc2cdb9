// A returning player's home scene: how long the garage takes to become usable and to switch the
// car on the turntable, and what the frame draws at home and with the garage menus open.
// The window is small, as draw calls don't depend on its size and a software rasteriser would take
// most of a second a frame at full size. Times are the game's own work: each frame's wall time less
// the draw's (timed by late hooks either side of the window's), the scene load call included.
// "waits" are the game seconds the scene's own timed steps take (the fade, the spawn and park
// delays); "beyond" is that work past 1/60 s a frame, what a player waits for on top of them.
// Needs a display (Xvfb will do); it reports and never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "bench/WindowedBench.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "game/garage/Garage_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/shell/settings/QualitySettings_Master.h"
#include "game/shell/settings/Settings_Master.h"
#include "tests/support/HomeSaves.h"

using namespace velmora;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMeasuredFrames = 20;
constexpr int kWidth = 320, kHeight = 180;

double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The wall time of the window's draws since the last Take.
class DrawClock {
 public:
  explicit DrawClock(Engine& engine) {
    engine.AddHook(Engine::Hook::Late, [this] { start_ = NowMs(); }, Window::kDrawPriority + 1);
    engine.AddHook(Engine::Hook::Late, [this] { spent_ += NowMs() - start_; }, Window::kDrawPriority - 1);
  }
  double Take() { return std::exchange(spent_, 0.0); }

 private:
  double start_ = 0, spent_ = 0;
};

struct Wait {
  float gameSeconds = 0;
  double beyondMs = 0, slowestMs = 0;
  bool done = false;
};

// Frames until done holds (after first, which counts as the first frame's work).
Wait StepUntil(Engine& engine, DrawClock& draws, const std::function<void()>& first,
               const std::function<bool()>& done, float limit) {
  Wait w;
  const float start = Time::time();
  draws.Take();
  double t0 = NowMs();
  first();
  while (Time::time() < start + limit) {
    engine.Step(kFrame);
    const double t1 = NowMs();
    const double work = t1 - t0 - draws.Take();
    t0 = t1;
    w.beyondMs += std::max(0.0, work - 1000.0 * kFrame);
    w.slowestMs = std::max(w.slowestMs, work);
    if (done()) {
      w.done = true;
      break;
    }
  }
  w.gameSeconds = Time::time() - start;
  return w;
}

void Print(const char* what, const Wait& w) {
  std::printf("%s: %s waits_s %.2f beyond_ms %.0f slowest_frame_work_ms %.0f\n", what, w.done ? "done" : "NOT REACHED",
              w.gameSeconds, w.beyondMs, w.slowestMs);
  std::fflush(stdout);
}

bool Click(Engine& engine, const char* path) {
  GameObject* o = engine.FindByPath(path);
  Button* b = o ? o->GetComponent<Button>() : nullptr;
  return b && b->Click();
}

// Draw calls (the UI's share apart) and the game's work a frame, per quality preset 0 and 2.
void Frames(WindowedBench& bench, DrawClock& draws, const char* where) {
  for (int preset : {0, 2}) {
    Settings_Master* hub = Settings_Master::instance.get();
    QualitySettings_Master* page = QualitySettings_Master::instance.get();
    if (!hub || !page || preset >= page->CustomPresetIndx()) continue;
    page->CopyPreset(preset, hub->qualitySettings_Database);
    hub->qualitySettings_Database.PresetLvl_Indx = preset;
    hub->Fetch_QualitySettings = true;
    Engine& engine = bench.engine();
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    QualitySettings::vSyncCount = 0;
    QualitySettings::targetFrameRate = -1;
    long drawCalls = 0, uiCalls = 0;
    draws.Take();
    const double start = NowMs();
    for (int i = 0; i < kMeasuredFrames; ++i) {
      engine.Step(kFrame);
      drawCalls += bench.window().renderer().drawCalls();
      uiCalls += bench.window().renderer().stats().uiDrawCalls;
    }
    const double work = NowMs() - start - draws.Take();
    std::printf("%s preset %d: work_ms %.2f draw_calls %ld (ui %ld)\n", where, preset, work / kMeasuredFrames,
                drawCalls / kMeasuredFrames, uiCalls / kMeasuredFrames);
    std::fflush(stdout);
  }
}

}  // namespace

int main() {
  WindowedBench bench("garage_home");

  // A new player's registration panels over the garage, as frame_home measures them.
  if (!bench.Open(kWidth, kHeight)) return 0;
  {
    DrawClock draws(bench.engine());
    bench.engine().LoadScene("Garage", false);
    bench.engine().RunFor(5.0f, 0.1f);
    Frames(bench, draws, "registration");
  }

  // The same player coming back with two cars, on a new engine as a restart would be.
  const std::string root = bench.dir() + "/Resources/";
  if (!HomeSaves::Owner(root, "Player_#7", {{"Velmora", "Sandstorm", 1}, {"Arvik", "Pell", 2}}, 50000)) {
    std::printf("garage_home: the saves could not be written\n");
    return 0;
  }
  if (!bench.Open(kWidth, kHeight)) return 0;
  Engine& engine = bench.engine();
  DrawClock draws(engine);
  const Wait load = StepUntil(
      engine, draws, [&] { engine.LoadScene("Garage", false); },
      [&] { return HomeSaves::AtHome(engine) && HomeSaves::CarsListed(2); }, 20.0f);
  Print("load to a usable garage", load);
  if (!load.done) return 0;
  Frames(bench, draws, "home");

  Click(engine, "Canvas/HomeMenu/GarageButton");
  engine.Step(kFrame);
  Frames(bench, draws, "garage menu");
  Click(engine, "Canvas/GarageMenu/PlayerCarsButton");
  engine.RunFor(0.5f);
  Frames(bench, draws, "owned cars");

  Garage_Master* garage = Garage_Master::instance.get();
  GameObject* card = garage && garage->boxes.size() > 1 ? garage->boxes[1].get() : nullptr;
  Button* pick = card ? card->GetComponent<Button>() : nullptr;
  GameObject* before = PlayerCarsMaster::instance ? PlayerCarsMaster::instance->Player.get() : nullptr;
  if (!pick) {
    std::printf("switch: the second car's card could not be picked\n");
    return 0;
  }
  const Wait swap = StepUntil(
      engine, draws, [&] { pick->Click(); },
      [&] {
        GameObject* now = PlayerCarsMaster::instance ? PlayerCarsMaster::instance->Player.get() : nullptr;
        return now && now != before && garage->GetCarIndx == 0 && !garage->GetCarNow;
      },
      10.0f);
  Print("switch the car on the turntable", swap);
  return 0;
}
