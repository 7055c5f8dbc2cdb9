// What the map's fold of the wallet costs a frame. Rows: "idle" (nothing pending: the fold checks a
// flag and writes nothing), "run" (a finished run of points posted every frame: converted, folded
// with the car's first skill and written) and the writes the idle frames made, which must be 0.
// The goal is under 0.05 ms for an idle frame. It reports and never fails.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/saves/Wallet.h"
#include "game/world/points/GamePlay_PlayerData_Updater_Master.h"
#include "game/world/start/Gameplay_Master.h"

using namespace velmora;

namespace {

// A map with the fold's owner, an account and a player car whose first skill multiplies money.
class MapWallet {
 public:
  MapWallet() {
    engine_ = std::make_unique<Engine>(EngineOptions{});
    GameObject::Create("Profile")->AddComponent<PlayerDataProfile>()->Player_ID = "B1";
    auto* paths = GameObject::Create("Paths")->AddComponent<Paths_Master>();
    paths->ActivePlayerProfile_ID = "B1";
    paths->setupPaths = true;
    auto* map = GameObject::Create("Gameplay")->AddComponent<Gameplay_Master>();
    map->SetEnabled(false);
    GameObject* car = GameObject::Create("Car");
    GameObject* holder = GameObject::Create("Skills");
    holder->transform()->SetParent(car->transform());
    auto* skills = holder->AddComponent<Car_Skills>();
    skills->SetEnabled(false);
    skills->Skills.resize(1);
    skills->Skills[0].SkillName = StaticSkills::Credits;
    skills->Skills[0].SkillPoints = 2;
    skills->isSkillPurchased = {1};
    map->Player = car;
    owner_ = GameObject::Create("Points")->AddComponent<GamePlay_PlayerData_Updater_Master>();
    engine_->RunFor(0.2f);
  }
  GamePlay_PlayerData_Updater_Master& owner() { return *owner_; }
  std::filesystem::file_time_type Written() const {
    return std::filesystem::last_write_time(folder_.dir() + "/Resources/B1/PlayerData/PlayerData.json");
  }

 private:
  BenchFolder folder_;
  std::unique_ptr<Engine> engine_;
  GamePlay_PlayerData_Updater_Master* owner_ = nullptr;
};

void Idle(benchmark::State& state) {
  MapWallet map;
  Wallet::Post({.money = 1});
  map.owner().Update();
  const auto before = map.Written();
  for (auto _ : state) map.owner().Update();
  state.counters["writes"] = map.Written() == before ? 0 : 1;
}
BENCHMARK(Idle);

void Run(benchmark::State& state) {
  MapWallet map;
  for (auto _ : state) {
    Wallet::Post({.money = 40, .xp = 1000});
    map.owner().Update();
  }
}
BENCHMARK(Run);

}  // namespace

BENCHMARK_MAIN();
