// What the tyre effects cost: eight cars drifting in circles on asphalt, laying skid marks and
// smoking, against the same eight without the effects. Reports the frame time the effects add,
// the sprites alive, the skid-mark vertices in use and the draws the effects take; with a display
// (Xvfb will do) the draws are counted from the renderer, without one from the batches the
// renderer would draw. Reports only.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mesh.h"
#include "engine/io/Assets.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBatch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/cars/configs/ConfigsFilesMaster.h"
#include "game/cars/effects/Skidmarks.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/markers/Markers.h"

using namespace velmora;

namespace {

constexpr int kCars = 8;
constexpr float kFrame = 1.0f / 60.0f;

struct Figures {
  double frameMs = 0;
  int particles = 0, stripVertices = 0, drawCalls = 0;
};

// Eight remote copies of the Sandstorm (they classify their ground as the player's car does),
// each circling on its own patch of marked asphalt with the handbrake pulled now and then.
class DriftScene {
 public:
  DriftScene(bool windowed, bool effects) {
    EngineOptions o;
    o.headless = !windowed;
    engine_ = std::make_unique<Engine>(o);
    if (windowed) {
      WindowOptions w;
      w.width = 1280;
      w.height = 720;
      window_ = Window::Open(w);
      QualitySettings::vSyncCount = 0;
      QualitySettings::targetFrameRate = -1;
    }
    auto* configs = GameObject::Create("Configs")->AddComponent<ConfigsFilesMaster>();
    configs->RacingsConfigs = Assets::List("CarsConfig/RacingConfigs", ".ini");
    configs->DriftingConfigs = Assets::List("CarsConfig/DriftingConfigs", ".ini");
    configs->TiresConfigs = Assets::List("CarsConfig/TiresConfigs", ".ini");
    auto mesh = std::make_shared<Mesh>();
    const float h = 1000.0f;
    mesh->vertices = {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
    mesh->triangles = {0, 2, 1, 0, 3, 2};
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    ground->AddComponent<AsphaltRef>();
    if (effects) Instantiate(Resources::Load("Cars/Effects/CarEffect_Master"));
    engine_->Step(0.05f);
    const Template* t = Resources::Load("Cars/PlayerCars/Velmora/Sandstorm");
    for (int i = 0; i < kCars; ++i) {
      GameObject* car = Instantiate(t, glm::vec3(60.0f * (i % 4) - 90.0f, 0.3f, 60.0f * (i / 4) - 30.0f),
                                    glm::quat(1, 0, 0, 0));
      auto* profile = car->GetComponent<Car_Profile>();
      profile->isPlayer = false;
      profile->isClone = true;
      auto* hub = car->GetComponent<CarController>();
      hub->AiInput = true;
      hubs_.push_back(hub);
    }
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->farClipPlane = 600.0f;
    cam->transform()->SetPosition({0, 70, -150});
    cam->transform()->LookAt({0, 0, 0});
    engine_->RunFor(1.0f, kFrame);
  }
  ~DriftScene() {
    window_.reset();
    engine_.reset();
  }
  bool windowed() const { return static_cast<bool>(window_); }

  // Full throttle, the wheel turned, the handbrake pulled for half of every two seconds.
  void Drive(int frame) {
    const bool pull = frame % 120 < 30;
    for (CarController* hub : hubs_) {
      hub->_ThrottleAxis = 1.0f;
      hub->_SteerAxis = 0.8f;
      hub->_HandbrakeAxis = pull ? 1.0f : 0.0f;
    }
  }

  Figures Measure(int warmUp, int frames) {
    int frame = 0;
    for (; frame < warmUp; ++frame) {
      Drive(frame);
      engine_->Step(kFrame);
    }
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i, ++frame) {
      Drive(frame);
      engine_->Step(kFrame);
    }
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    Figures f;
    f.frameMs = spent.count() / frames;
    std::vector<ParticleSystem*> systems;
    for (ParticleSystem* s : engine_->FindAll<ParticleSystem>()) {
      if (!s->isActiveAndEnabled()) continue;
      systems.push_back(s);
      f.particles += s->particleCount();
    }
    int stores = 0;
    for (Skidmarks* s : engine_->FindAll<Skidmarks>()) {
      f.stripVertices += 4 * std::min(s->segmentCount, s->maxMarks);
      stores += s->isActiveAndEnabled();
    }
    if (window_) {
      f.drawCalls = Renderer::instance() ? Renderer::instance()->drawCalls() : 0;
    } else {
      std::vector<ParticleBatch> batches;
      ParticleBatch::Collect(systems, glm::vec3(0, 70, -150), batches);
      f.drawCalls = static_cast<int>(batches.size()) + stores;
    }
    return f;
  }

 private:
  BenchFolder folder_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Window> window_;
  std::vector<CarController*> hubs_;
};

}  // namespace

int main() {
  const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  // Drawn frames are slow on a software renderer: fewer of them, once.
  const int warmUp = 240, frames = display ? 60 : 600, runs = display ? 1 : 2;
  Figures with, without;
  bool windowed = false;
  // The lower of the runs each, so a busy machine counts against neither side.
  for (int run = 0; run < runs; ++run) {
    {
      DriftScene plain(display, false);
      windowed = plain.windowed();
      Figures f = plain.Measure(warmUp, frames);
      if (run == 0 || f.frameMs < without.frameMs) without = f;
    }
    {
      DriftScene scene(display, true);
      Figures f = scene.Measure(warmUp, frames);
      if (run == 0 || f.frameMs < with.frameMs) with = f;
    }
  }
  const int draws = windowed ? with.drawCalls - without.drawCalls : with.drawCalls;
  std::printf("effects: %d cars drifting, frame %.3f ms with the effects and %.3f ms without (%s)\n", kCars,
              with.frameMs, without.frameMs, windowed ? "drawn in a window" : "headless");
  std::printf("effects: strip_vertices %d of %d\n", with.stripVertices, 2 * 4 * 1024);
  std::printf("effects: cpu_ms %.3f particles %d draw_calls %d\n", std::max(0.0, with.frameMs - without.frameMs),
              with.particles, draws);
  return 0;
}
