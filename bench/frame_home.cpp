// Frame cost of the home scene at 1920x1080 under each quality preset, applied as the settings
// menu applies it on closing: the car on the showroom floor in the garage room under the
// start-up panels. Prints one line per preset, "preset P: cpu_ms X draw_calls N", where X is the
// mean time a frame keeps the game's thread (with a software GL that includes drawing). Needs a
// display (Xvfb will do); without one it reports that and exits.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/shell/settings/QualitySettings_Master.h"
#include "game/shell/settings/Settings_Master.h"

using namespace velmora;

namespace {

constexpr int kWarmUpFrames = 10;
constexpr int kMeasuredFrames = 40;

// The preset's six values in the hub's part, applied, and the frame left uncapped to measure.
bool ApplyPreset(Engine& engine, int preset) {
  Settings_Master* hub = Settings_Master::instance.get();
  QualitySettings_Master* page = QualitySettings_Master::instance.get();
  if (!hub || !page || preset >= page->CustomPresetIndx()) return false;
  const QualitySettings_Master::PresetsProfile& p = page->Presets[static_cast<size_t>(preset)];
  QualitySettings_Database& q = hub->qualitySettings_Database;
  q.PresetLvl_Indx = preset;
  q.QualityLvl_Indx = p.Quality_Indx;
  q.Resolution_Indx = p.Resolution_Indx;
  q.ShadowQualityLvl_Indx = p.ShadownQuality_Indx;
  q.RenderDistance_Indx = p.RenderBais_Indx;
  q.FoliageQuality_Indx = p.FoliageQuality_Indx;
  q.SmokeQuality_Indx = p.Smoke_Indx;
  hub->Fetch_QualitySettings = true;
  engine.Step(1.0f / 60.0f);
  QualitySettings::vSyncCount = 0;
  QualitySettings::targetFrameRate = -1;
  return true;
}

}  // namespace

int main() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::puts("frame_home: no display, skipped");
    return 0;
  }
  Log::SetQuiet(true);
  EngineOptions o;
  o.headless = false;
  auto engine = std::make_unique<Engine>(o);
  WindowOptions w;
  w.width = 1920;
  w.height = 1080;
  auto window = Window::Open(w);
  if (!window) {
    std::puts("frame_home: no window could be opened, skipped");
    return 0;
  }
  char dir[] = "/tmp/velmora-bench-XXXXXX";
  if (!mkdtemp(dir)) return 1;
  Application::SetPersistentDataPath(dir);
  engine->LoadScene("Garage", false);
  // Past the loading screen, to the registration options over the garage.
  engine->RunFor(5.0f, 0.1f);
  for (int preset = 0; preset <= 4; ++preset) {
    if (!ApplyPreset(*engine, preset)) {
      std::printf("preset %d: not in the scene's preset table\n", preset);
      continue;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) engine->Step(1.0f / 60.0f);
    long drawCalls = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kMeasuredFrames; ++i) {
      engine->Step(1.0f / 60.0f);
      drawCalls += window->renderer().drawCalls();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("preset %d: cpu_ms %.2f draw_calls %ld\n", preset, ms / kMeasuredFrames, drawCalls / kMeasuredFrames);
    std::fflush(stdout);
  }
  window.reset();
  engine.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
