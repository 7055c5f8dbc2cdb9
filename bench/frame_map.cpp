// Frame cost of the open desert map: the map tool's time, the scene's load time and resident memory,
// then a fixed camera flight over the map (highway, town, gas station, canyon, dunes, high above)
// at the renderer's lowest and highest quality level. Per level it prints the CPU time a frame keeps
// the game's thread, split into simulation (fixed steps, physics, the cars), game logic (updates) and
// drawing (culling and submission to the swap), with the draw calls and triangles per frame; the
// last line is "frame_map: draw_calls_max N cpu_ms_median X" at the highest level. Needs a display
// (Xvfb will do); without one it reports that and exits. With "--traffic N" the map's road traffic
// keeps N cars around the flying camera, filled in before the flight (0: none at all); without it
// the traffic runs as in the game. It reports and never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/WindowedBench.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/world/traffic/TrafficController.h"

using namespace velmora;

namespace {

constexpr int kFlightFrames = 300;
constexpr float kFrame = 1.0f / 60.0f;

struct Key {
  glm::vec3 at, lookAt;
};
// Low along the highway, through the town and the station, down the canyon, over the dunes, up high.
const Key kFlight[] = {
    {{1290, 6, -900}, {1430, 3, -735}},  {{-1000, 6, -1045}, {0, 3, -1050}},  {{-100, 8, -1000}, {-100, 4, -500}},
    {{-118, 10, -700}, {-90, 4, -420}},  {{-122, 6, -885}, {-68, 2, -842}},   {{-160, 7, 240}, {-100, 5, 420}},
    {{640, 18, -560}, {1120, 25, -330}}, {{-400, 300, -1200}, {0, 0, -300}},  {{-2500, 1100, -2700}, {-100, 0, -200}},
};

glm::quat LookRotation(glm::vec3 d) {
  float yaw = std::atan2(d.x, d.z);
  float pitch = std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z));
  return glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0));
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

long ResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long kb = 0;
  while (status >> key)
    if (key == "VmRSS:") {
      status >> kb;
      break;
    }
  return kb / 1024;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Marks in the frame: where the fixed steps end (the first update of the frame) and where the
// updates end (the first late hook, before cameras and drawing).
struct Marks {
  double frameStart = 0, updatesStart = 0, updatesEnd = 0;
};
Marks marks;

class FirstUpdate : public Component {
 public:
  void Update() override { marks.updatesStart = RenderStats::ThreadCpuMs(); }
};

struct Level {
  std::vector<double> sim, logic, draw, total;
  int drawCallsMax = 0;
  std::vector<double> drawCalls, triangles;
};

// Flies the path once, the bench camera the only one drawing the view.
Level Fly(Engine& engine, Window& window, Camera& camera) {
  Level level;
  const int legs = static_cast<int>(std::size(kFlight)) - 1;
  for (int f = 0; f < kFlightFrames; ++f) {
    float t = static_cast<float>(f) / static_cast<float>(kFlightFrames - 1) * static_cast<float>(legs);
    int leg = std::min(static_cast<int>(t), legs - 1);
    float u = t - static_cast<float>(leg);
    // Jumps between the legs' ends; each leg glides a little towards the next view.
    const Key& a = kFlight[leg];
    const Key& b = kFlight[leg + 1];
    glm::vec3 at = glm::mix(a.at, b.at, u * u * u);
    glm::vec3 look = glm::mix(a.lookAt, b.lookAt, u * u * u);
    camera.transform()->SetPosition(at);
    camera.transform()->SetRotation(LookRotation(look - at));
    for (Camera* c : Camera::allCameras())
      if (c != &camera && c->enabled()) c->SetEnabled(false);
    engine.Step(kFrame);
    const RenderStats& s = window.renderer().stats();
    double sim = marks.updatesStart - marks.frameStart, logic = marks.updatesEnd - marks.updatesStart;
    double draw = s.cullMs + s.submitMs;
    level.sim.push_back(sim);
    level.logic.push_back(logic);
    level.draw.push_back(draw);
    level.total.push_back(sim + logic + draw);
    level.drawCalls.push_back(s.drawCalls);
    level.triangles.push_back(static_cast<double>(s.triangles));
    level.drawCallsMax = std::max(level.drawCallsMax, s.drawCalls);
  }
  return level;
}

}  // namespace

int main(int argc, char** argv) {
  const int traffic = argc > 2 && std::string(argv[1]) == "--traffic" ? std::max(0, std::atoi(argv[2])) : -1;
  WindowedBench bench("frame_map");
  if (!bench.Open(1280, 720)) return 0;
  const std::string& dir = bench.dir();

  // The map tool as the build runs it (a program of its own, so its memory is not counted below),
  // into a folder of its own.
  const auto tool = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "tools" / "mapgen";
  const std::string command = tool.string() + " " + Assets::Root() + "/Maps/Desert/Map.json " + dir + "/generated > " +
                              dir + "/mapgen.txt 2>&1";
  auto start = std::chrono::steady_clock::now();
  const int made = std::system(command.c_str());
  std::string summary = Files::ReadText(dir + "/mapgen.txt").value_or("");
  summary = summary.substr(summary.find("map: ") == std::string::npos ? summary.size() : summary.find("map: "));
  if (!summary.empty() && summary.back() == '\n') summary.pop_back();
  std::printf("mapgen: %.2f s (goal under 30 s)%s%s\n", Seconds(start), made == 0 ? ", " : ", failed", summary.c_str());

  Engine& engine = bench.engine();
  QualitySettings::vSyncCount = 0;
  QualitySettings::targetFrameRate = -1;
  engine.AddHook(Engine::Hook::FrameStart, [] { marks.frameStart = RenderStats::ThreadCpuMs(); }, -1000);
  engine.AddHook(Engine::Hook::Late, [] { marks.updatesEnd = RenderStats::ThreadCpuMs(); }, 1000);
  GameObject* first = GameObject::Create("BenchMarks");
  DontDestroyOnLoad(first);
  first->AddComponent<FirstUpdate>();
  const long before = ResidentMb();

  // Load: the frame that builds the scene, then its first frame drawn.
  engine.LoadScene("DesertEnvironment", false);
  start = std::chrono::steady_clock::now();
  engine.Step(kFrame);
  const double build = Seconds(start);
  start = std::chrono::steady_clock::now();
  engine.Step(kFrame);
  const double firstFrame = Seconds(start);
  std::printf("load: %.2f s to build the scene, %.2f s for its first frame (goal under 2 s together)\n", build, firstFrame);
  if (engine.activeSceneName() != "DesertEnvironment") {
    std::puts("frame_map: the map did not load");
    return 0;
  }
  // Past the start sequence: the car placed and released, the loading screen gone.
  engine.RunFor(8.0f, 0.1f);

  GameObject* eye = GameObject::Create("BenchCamera");
  Camera* camera = eye->AddComponent<Camera>();
  camera->depth = 100;
  // As far as the map's own camera sees, and only the layers it draws (the minimap's flat map
  // and markers are the minimap camera's).
  camera->farClipPlane = 3000;
  if (GameObject* main = GameObject::FindWithTag("MainCamera"))
    if (Camera* own = main->GetComponent<Camera>()) {
      camera->farClipPlane = own->farClipPlane;
      camera->cullingMask = own->cullingMask;
    }
  if (TrafficController* cars = TrafficController::instance.get(); cars && traffic >= 0) {
    cars->SetSuspended(traffic == 0);
    cars->centre = eye;
    cars->targetDensity = traffic;
    camera->transform()->SetPosition(kFlight[0].at);
    camera->transform()->SetRotation(LookRotation(kFlight[0].lookAt - kFlight[0].at));
    engine.RunFor(10.0f, 0.1f);
    std::printf("traffic: %d cars wanted, %d active\n", traffic, cars->currentDensity());
  }
  Level highest;
  for (int index : {0, QualitySettings::levelCount() - 1}) {
    QualitySettings::SetQualityLevel(index);
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    Level l = Fly(engine, bench.window(), *camera);
    std::printf("quality %d (%s): cpu_ms median %.2f (simulation %.2f, game logic %.2f, drawing %.2f), "
                "draw_calls median %.0f max %d, triangles median %.0f max %.0f\n",
                index, QualitySettings::current().name.c_str(), Median(l.total), Median(l.sim), Median(l.logic),
                Median(l.draw), Median(l.drawCalls), l.drawCallsMax, Median(l.triangles),
                *std::max_element(l.triangles.begin(), l.triangles.end()));
    std::fflush(stdout);
    highest = l;
  }
  std::printf("memory: %ld MB resident on the map, %ld MB before it (goal under 400 MB)\n", ResidentMb(), before);
  std::printf("frame_map: draw_calls_max %d cpu_ms_median %.2f\n", highest.drawCallsMax, Median(highest.total));
  return 0;
}
