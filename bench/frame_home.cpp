// Frame cost of the home scene at 1920x1080 under each quality preset, applied as the settings
// menu applies it on closing: the car on the showroom floor in the garage room under the
// start-up panels. Prints one line per preset, "preset P: cpu_ms X draw_calls N", where X is the
// mean time a frame keeps the game's thread (with a software GL that includes drawing). Needs a
// display (Xvfb will do); without one it reports that and exits.
#include <chrono>
#include <cstdio>

#include "bench/WindowedBench.h"
#include "engine/core/Engine.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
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
  page->CopyPreset(preset, hub->qualitySettings_Database);
  hub->qualitySettings_Database.PresetLvl_Indx = preset;
  hub->Fetch_QualitySettings = true;
  engine.Step(1.0f / 60.0f);
  QualitySettings::vSyncCount = 0;
  QualitySettings::targetFrameRate = -1;
  return true;
}

}  // namespace

int main() {
  WindowedBench bench("frame_home");
  if (!bench.Open(1920, 1080)) return 0;
  Engine& engine = bench.engine();
  engine.LoadScene("Garage", false);
  // Past the loading screen, to the registration options over the garage.
  engine.RunFor(5.0f, 0.1f);
  for (int preset = 0; preset <= 4; ++preset) {
    if (!ApplyPreset(engine, preset)) {
      std::printf("preset %d: not in the scene's preset table\n", preset);
      continue;
    }
    for (int i = 0; i < kWarmUpFrames; ++i) engine.Step(1.0f / 60.0f);
    long drawCalls = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kMeasuredFrames; ++i) {
      engine.Step(1.0f / 60.0f);
      drawCalls += bench.window().renderer().drawCalls();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("preset %d: cpu_ms %.2f draw_calls %ld\n", preset, ms / kMeasuredFrames, drawCalls / kMeasuredFrames);
    std::fflush(stdout);
  }
  return 0;
}
