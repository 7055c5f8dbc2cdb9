// Frame time of the home garage view at 1920x1080: the car on the showroom floor in the
// garage room, sun shadow included. Needs a display (Xvfb will do); without one it reports
// that and exits.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

using namespace velmora;

namespace {

std::unique_ptr<Engine> engine;
std::unique_ptr<Window> window;

void Generated(const char* name, const char* generator, glm::vec3 position) {
  GameObject* o = GameObject::Create(name);
  o->transform()->SetPosition(position);
  auto* p = o->AddComponent<ProceduralMesh>();
  p->generator = generator;
  p->Awake();
}

void BuildHome() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->fieldOfView = 50;
  cam->transform()->SetPosition({4.6f, 1.7f, 5.4f});
  cam->transform()->LookAt({0, 0.6f, 0});
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>();
  sun->transform()->SetEulerAngles({50, -30, 0});
  GameObject::Create("Environment")->AddComponent<RenderSettings>();
  Generated("Room", "GarageRoom", {0, 0, 0});
  Generated("Floor", "ShowroomFloor", {0, 0.01f, 0});
  Generated("Car", "CarBody", {0, 0.16f, 0});
}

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
  BuildHome();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  window.reset();
  engine.reset();
  return 0;
}
