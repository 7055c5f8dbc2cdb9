// Frame time of the home scene at 1920x1080 as the game starts it: the car on the showroom floor
// in the garage room, sun shadow included, under the start-up panels. Needs a display (Xvfb will
// do); without one it reports that and exits.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

using namespace velmora;

namespace {

std::unique_ptr<Engine> engine;
std::unique_ptr<Window> window;

void BM_FrameHome(benchmark::State& state) {
  for (auto _ : state) engine->Step(1.0f / 60.0f);
  state.counters["drawCalls"] = window->renderer().drawCalls();
}
BENCHMARK(BM_FrameHome)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::puts("frame_home: no display, skipped");
    return 0;
  }
  Log::SetQuiet(true);
  EngineOptions o;
  o.headless = false;
  engine = std::make_unique<Engine>(o);
  WindowOptions w;
  w.width = 1920;
  w.height = 1080;
  window = Window::Open(w);
  if (!window) {
    std::puts("frame_home: no window could be opened, skipped");
    return 0;
  }
  QualitySettings::vSyncCount = 0;
  QualitySettings::targetFrameRate = -1;
  char dir[] = "/tmp/velmora-bench-XXXXXX";
  if (!mkdtemp(dir)) return 1;
  Application::SetPersistentDataPath(dir);
  engine->LoadScene("Garage", false);
  // Past the loading screen, to the registration options over the garage.
  engine->RunFor(5.0f, 0.1f);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  window.reset();
  engine.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
