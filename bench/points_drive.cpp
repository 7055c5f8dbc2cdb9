// Ten minutes of driving on the map's fixture scene (a road over sand): flat out along the road and
// a handbrake drift at each end. Reports the points each run handed over, what the wallet's file
// holds afterwards against the conversion's rates (XP 1:1, a credit per 25, a skill point per
// 150,000 points of a run), and how many frames wrote the file: only frames that folded a change
// may. It reports and never fails.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "bench/BenchFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "game/cars/mechanics/Car_Gas.h"
#include "game/cars/physics/CarController.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "game/world/points/PlayerPoints_Convertor_Master.h"
#include "game/world/start/DirectSceneStart.h"
#include "game/world/start/Gameplay_Master.h"

using namespace velmora;

namespace {

constexpr float kDriveSeconds = 600.0f, kFrame = 1.0f / 60.0f;
constexpr float kNearEnd = 180.0f, kFarEnd = 880.0f, kTopKmh = 170.0f;

void Write(const std::string& path, const std::string& text) {
  Files::CreateDirectories(std::filesystem::path(path).parent_path().string());
  Files::WriteAtomic(path, text);
}

// A returning guest with the starter car, every lesson done and an empty wallet.
void Seed(const std::string& root) {
  const std::string account = root + "/Resources/B1/";
  Write(root + "/Resources/PlayerProfiles/PlayerProfilesData.json",
        R"({"ActiveAccountPlatform":"Guest","ActiveAccountPlatformID":"B1","PlayerProfiles_Database_Profiles":)"
        R"([{"AccountPlatform":"Guest","AccountEmail":"NoEmail","AccountID":"B1","AccountPlayerName":"B1"}]})");
  Write(account + "Tutorial/GameTutorial.json", R"({"IntroRaceTutorialsIndx":1,"TutorialsCompleteIndx":1})");
  Write(account + "PlayerCars/PlayerCarsData.json",
        R"({"playerCarsID_Database":{"Car_ID_Count":1},)"
        R"("playerActiveCar_Database":{"ActiveCarBrand":"Velmora","ActiveCarName":"Sandstorm","ActiveCarID":1},)"
        R"("playerCars_Profiles":[{"Player_CarBrand":"Velmora","Player_CarName":"Sandstorm","Player_CarID":1}]})");
  Write(account + "PlayerData/PlayerData.json", "{}");
}

// Heads for the far end of the road and back, flat out; turning round, the handbrake throws the
// car into a drift.
void Steer(CarController& hub, bool& outward) {
  const glm::vec3 at = hub.transform()->position(), forward = hub.transform()->forward();
  if (outward && at.z > kFarEnd) outward = false;
  if (!outward && at.z < kNearEnd) outward = true;
  const glm::vec3 target = glm::vec3(0.0f, 0.0f, outward ? kFarEnd + 60.0f : kNearEnd - 60.0f) - at;
  const float angle =
      std::atan2(forward.x * target.z - forward.z * target.x, forward.x * target.x + forward.z * target.z);
  const bool turning = std::abs(angle) > 0.5f;
  hub.AiInput = true;
  hub._SteerAxis = std::clamp(-angle * 4.0f, -1.0f, 1.0f);
  hub._ThrottleAxis = turning ? 0.6f : (static_cast<float>(hub.Speed) < kTopKmh ? 1.0f : 0.0f);
  hub._BrakeAxis = 0.0f;
  hub._HandbrakeAxis = turning && hub.Speed > 40 ? 1.0f : 0.0f;
}

void Drive(benchmark::State& state) {
  const BenchFolder folder;
  const std::string& root = folder.dir();
  const std::string file = root + "/Resources/B1/PlayerData/PlayerData.json";
  Seed(root);
  double runs = 0, points = 0, credits = 0, skillPoints = 0, writes = 0, frames = 0, foldFrames = 0;
  PlayerData_Database stored;
  for (auto _ : state) {
    auto engine = std::make_unique<Engine>(EngineOptions{});
    DirectSceneStart::Launch("MapTestGround");
    engine->RunFor(8.0f);
    Gameplay_Master* map = Gameplay_Master::instance.get();
    CarController* hub = map && map->Player ? map->Player->GetComponent<CarController>() : nullptr;
    if (!hub) {
      state.SkipWithError("the map's car did not start");
      break;
    }
    if (auto* gas = map->Player->GetComponentInChildren<Car_Gas>(true)) gas->GasType_isSuper = true;
    const PlayerPoints_Convertor_Master* convertor = PlayerPoints_Convertor_Master::instance.get();
    bool outward = true, counted = false;
    auto written = std::filesystem::last_write_time(file);
    const double end = Time::time() + kDriveSeconds;
    while (Time::time() < end) {
      Steer(*hub, outward);
      engine->Step(kFrame);
      ++frames;
      // A run converted this frame or a moment ago: its XP is held until the convertor resets.
      const int xp = convertor->Current_XP_Points;
      if (xp > 0 && !counted) {
        ++runs, ++foldFrames;
        points += xp;
        credits += std::floor(xp / static_cast<double>(PlayerPoints_Convertor_Master::kCreditsFactor));
        skillPoints += xp / PlayerPoints_Convertor_Master::kSkillsPointsFactor;
      }
      counted = xp > 0;
      if (const auto now = std::filesystem::last_write_time(file); now != written) ++writes, written = now;
    }
    engine.reset();
    SaveFile::Read(file, stored);
  }
  state.counters["runs"] = runs;
  state.counters["points"] = points;
  state.counters["file_xp"] = stored.Player_XP_Points;
  state.counters["credits_by_rate"] = credits;
  state.counters["file_money"] = stored.Player_Money;
  state.counters["skill_points_by_rate"] = skillPoints;
  state.counters["file_skill_points"] = stored.Player_Skills_Points;
  state.counters["frames"] = frames;
  state.counters["frames_writing"] = writes;
  state.counters["frames_folding_a_run"] = foldFrames;
}
BENCHMARK(Drive)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
