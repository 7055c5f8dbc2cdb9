// Cost of the races: the map tool with every race of the desert (goal under 5 s), loading and
// building the largest race template (goal under 30 ms), and the route arrows of the longest
// route as its runner drives round (goal under 0.2 ms a frame). Headless; it reports and never
// fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineController.h"
#include "game/racing/progress/SpawnCornerArrows.h"
#include "game/racing/progress/SplineInfo.h"

using namespace velmora;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The largest template of the generated races, by its file's size.
std::string LargestTemplate() {
  namespace fs = std::filesystem;
  const fs::path races = fs::path(Assets::GeneratedRoot()) / "Races";
  std::string best;
  std::uintmax_t size = 0;
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(races, ec))
    if (e.is_regular_file() && e.path().extension() == ".json" && e.file_size() > size) {
      size = e.file_size();
      best = fs::relative(e.path(), Assets::GeneratedRoot()).replace_extension().string();
    }
  return best;
}

}  // namespace

int main() {
  const BenchFolder folder;
  const std::string& dir = folder.dir();

  const auto tool = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "tools" / "mapgen";
  const std::string command =
      tool.string() + " " + Assets::Root() + "/Maps/Desert/Map.json " + dir + "/generated > " + dir + "/mapgen.txt 2>&1";
  auto start = Clock::now();
  const int made = std::system(command.c_str());
  std::printf("mapgen with races: %.2f s (goal under 5 s)%s\n", Ms(start) / 1000.0, made == 0 ? "" : ", failed");

  Engine engine(EngineOptions{});
  const std::string largest = LargestTemplate();
  std::vector<double> builds;
  for (int i = 0; i < 10 && !largest.empty(); ++i) {
    Resources::ClearCache();
    start = Clock::now();
    GameObject* race = Instantiate(Resources::Load(largest));
    builds.push_back(Ms(start));
    Destroy(race);
    engine.Step(1.0f / 60.0f);
  }
  std::printf("load and build %s: %.1f ms median (goal under 30 ms)\n", largest.c_str(), Median(builds));

  // The arrows of the longest progress spline, its runner driving at 50 m/s.
  Resources::ClearCache();
  GameObject* race = largest.empty() ? nullptr : Instantiate(Resources::Load(largest));
  SpawnCornerArrows* arrows = nullptr;
  float length = 0;
  if (race) {
    if (SplineInfo* info = race->GetComponentInChildren<SplineInfo>(true)) {
      arrows = info->gameObject()->AddComponent<SpawnCornerArrows>();
      length = info->gameObject()->GetComponent<Spline>()->length();
      if (auto* runner = race->GetComponentInChildren<SplineController>(true)) {
        for (SplineController* c : race->GetComponentsInChildren<SplineController>(true))
          if (c->spline.get() == info->gameObject()->GetComponent<Spline>()) runner = c;
        arrows->PlayerProgressObject = runner->gameObject();
        runner->speed = 50;
      }
    }
  }
  engine.Step(1.0f / 60.0f);
  std::vector<double> frames;
  for (int i = 0; i < 600 && arrows; ++i) {
    engine.Step(1.0f / 60.0f);
    start = Clock::now();
    arrows->Update();
    frames.push_back(Ms(start));
  }
  std::printf("route arrows of a %.1f km route (%zu arrows, %d shown at once): %.3f ms a frame median (goal under 0.2 ms)\n",
              length / 1000.0f, arrows ? arrows->arrows.size() : 0, SpawnCornerArrows::kPoolSize, Median(frames));
  return 0;
}
