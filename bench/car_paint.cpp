// Fragment cost of the car paint surface against the plain body material: one view of a car
// filling most of a small window, drawn with the generator's own body material, with one paint
// layer (the metallic type: flakes, clear coat, Fresnel tint) and with two layers half way
// through the fade, the same draw calls each time. With a software GL the frame time is mostly
// the fragments' cost. Prints "MODE: ms X draw_calls N" per mode, X the processor milliseconds
// of a frame, the best of a few interleaved rounds, and each paint mode's ratio to the plain
// body; "car_ms" is the frame less one with the car hidden. Needs a display (Xvfb will do); without one it reports that and exits.
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/WindowedBench.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PaintLayer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/Renderer.h"
#include "game/customisation/CarPaintsData.h"
#include "tests/support/SunlitStage.h"

using namespace velmora;

namespace {

constexpr int kWarmUpFrames = 10;
constexpr int kMeasuredFrames = 60;
constexpr int kRounds = 5;
constexpr float kFrame = 1.0f / 60.0f;

struct Mode {
  const char* name;
  std::shared_ptr<Material> material;  // null: the car hidden
  double best = 1e30;
  long drawCalls = 0;
};

// The processor time of every thread of the process, the software GL's too: on a shared machine
// it moves far less with the load than the wall clock does.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// A layer of a packaged paint type in a packaged plain colour, as the paint screen makes it.
PaintLayer Layer(const char* type, int colour) {
  PaintLayer layer;
  const std::shared_ptr<Material> t = Material::Load(std::string(CarPaintsData::kTypesFolder) + type);
  const std::shared_ptr<Material> c = CarPaintsData::ColourMaterial(false, colour);
  if (t) layer = PaintLayer::Read(*t, PaintProperties::Single());
  if (c) {
    layer.base = c->color();
    layer.tint = c->GetColor("_Fresnel_Color", layer.base);
  }
  return layer;
}

}  // namespace

int main() {
  WindowedBench bench("car_paint");
  if (!bench.Open(320, 180)) return 0;
  Engine& engine = bench.engine();

  test::SunlitStage stage(1.1f);
  stage.Aim({2.1f, 1.15f, 2.3f}, {0.0f, 0.55f, 0.1f});
  stage.TurnSun({50, 20, 0});
  GameObject* car = GameObject::Create("Car");
  auto* mesh = car->AddComponent<ProceduralMesh>();
  mesh->generator = "CarBody";
  mesh->Awake();
  std::vector<MeshRenderer*> painted;
  for (const char* part : {"Body", "Cabin"}) {
    GameObject* o = car->transform()->Find(part) ? car->transform()->Find(part)->gameObject() : nullptr;
    if (MeshRenderer* r = o ? o->GetComponent<MeshRenderer>() : nullptr) painted.push_back(r);
  }
  if (painted.size() != 2 || painted[0]->sharedMaterials.empty()) {
    std::printf("car_paint: the car has no painted body and cabin\n");
    return 1;
  }

  auto single = std::make_shared<Material>("CarPaint");
  Layer("Metallic", 11).Write(*single, PaintProperties::Single());
  auto fading = std::make_shared<Material>("CarPaintLayers");
  Layer("Metallic", 11).Write(*fading, PaintProperties::Layer1());
  Layer("Metallic", 3).Write(*fading, PaintProperties::Layer2());
  fading->SetFloat("_FadeValue", 0.5f);
  std::vector<Mode> modes = {
      {"plain", painted[0]->sharedMaterials[0]}, {"paint", single}, {"fading", fading}, {"no_car", nullptr}};

  for (int round = 0; round < kRounds; ++round)
    for (Mode& m : modes) {
      car->SetActive(m.material != nullptr);
      if (m.material)
        for (MeshRenderer* r : painted) r->sharedMaterials = {m.material};
      for (int i = 0; i < kWarmUpFrames; ++i) engine.Step(kFrame);
      long drawCalls = 0;
      const double start = CpuMs();
      for (int i = 0; i < kMeasuredFrames; ++i) {
        engine.Step(kFrame);
        drawCalls += bench.window().renderer().drawCalls();
      }
      m.best = std::min(m.best, (CpuMs() - start) / kMeasuredFrames);
      m.drawCalls = drawCalls / kMeasuredFrames;
    }

  const double plain = modes[0].best, empty = modes.back().best;
  for (const Mode& m : modes) {
    std::printf("%s: ms %.3f draw_calls %ld", m.name, m.best, m.drawCalls);
    if (m.material && &m != &modes[0])
      std::printf(" ratio %.3f car_ms %.3f car_ratio %.3f", m.best / plain, m.best - empty,
                  (m.best - empty) / std::max(plain - empty, 1e-6));
    std::printf("\n");
  }
  return 0;
}
