// A returning player's home scene at 1920x1080: how long the garage takes to become usable and
// to switch the car on the turntable, and what the frame draws with the garage menus open.
// "Waits" are the game seconds the scene's own timed steps take (the fade, the spawn and park
// delays); "beyond" is the wall time the frames took past their 1/60 s, so what a player waits
// for the machine. Draw calls and frame time are given at the registration panels (as
// frame_home) and with the garage menu and then the owned cars open, per quality preset 0 and 2.
// Needs a display (Xvfb will do); it reports and never fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "bench/WindowedBench.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "game/garage/Garage_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/online/accounts/PlayerProfiles_Local_Database.h"
#include "game/shell/settings/QualitySettings_Master.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/startup/ScreenFade_Master.h"

using namespace velmora;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMeasuredFrames = 30;

struct Wait {
  float gameSeconds = 0;
  double beyondMs = 0, slowestMs = 0;
  bool done = false;
};

// Frames until done holds: the game time they cover and the wall time past 1/60 s each.
Wait StepUntil(Engine& engine, const std::function<bool()>& done, float limit) {
  Wait w;
  const float start = Time::time();
  while (Time::time() < start + limit) {
    const auto t0 = std::chrono::steady_clock::now();
    engine.Step(kFrame);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    w.beyondMs += std::max(0.0, ms - 1000.0 * kFrame);
    w.slowestMs = std::max(w.slowestMs, ms);
    if (done()) {
      w.done = true;
      break;
    }
  }
  w.gameSeconds = Time::time() - start;
  return w;
}

void Print(const char* what, const Wait& w) {
  std::printf("%s: %s waits_s %.2f beyond_ms %.0f slowest_frame_ms %.0f\n", what, w.done ? "done" : "NOT REACHED",
              w.gameSeconds, w.beyondMs, w.slowestMs);
}

bool Write(const std::string& path, const std::string& text) {
  Files::CreateDirectories(path.substr(0, path.rfind('/')));
  return Files::WriteAtomic(path, text);
}

// A guest who has done the lessons and owns two cars, the first active.
bool Seed(const std::string& root) {
  const std::string account = root + "Player_#7/";
  PlayerProfiles_Local_Database list;
  list.ActiveAccountPlatform = "Guest";
  list.ActiveAccountPlatformID = "Player_#7";
  list.PlayerProfiles_Database_Profiles.push_back({"Guest", 0, "NoEmail", "Player_#7", "Player_#7", "#42", 0});
  Files::CreateDirectories(root + "PlayerProfiles/");
  return SaveFile::Write(root + "PlayerProfiles/PlayerProfilesData.json", list) &&
         Write(account + "Tutorial/GameTutorial.json", R"({"IntroRaceTutorialsIndx":1,"TutorialsCompleteIndx":1})") &&
         Write(account + "PlayerData/PlayerData.json", R"({"Player_Money":50000})") &&
         Write(account + "PlayerCars/PlayerCarsData.json",
               R"({"playerCarsID_Database":{"Car_ID_Count":2},)"
               R"("playerActiveCar_Database":{"ActiveCarBrand":"Velmora","ActiveCarName":"Sandstorm","ActiveCarID":1},)"
               R"("playerCars_Profiles":[{"Player_CarBrand":"Velmora","Player_CarName":"Sandstorm","Player_CarID":1},)"
               R"({"Player_CarBrand":"Arvik","Player_CarName":"Pell","Player_CarID":2}]})");
}

bool Click(Engine& engine, const char* path) {
  GameObject* o = engine.FindByPath(path);
  Button* b = o ? o->GetComponent<Button>() : nullptr;
  return b && b->Click();
}

bool Shown(Engine& engine, const char* path) {
  GameObject* o = engine.FindByPath(path);
  return o && o->activeInHierarchy();
}

void Frames(WindowedBench& bench, const char* where) {
  for (int preset : {0, 2}) {
    Settings_Master* hub = Settings_Master::instance.get();
    QualitySettings_Master* page = QualitySettings_Master::instance.get();
    if (!hub || !page || preset >= page->CustomPresetIndx()) continue;
    page->CopyPreset(preset, hub->qualitySettings_Database);
    hub->qualitySettings_Database.PresetLvl_Indx = preset;
    hub->Fetch_QualitySettings = true;
    Engine& engine = bench.engine();
    for (int i = 0; i < 10; ++i) engine.Step(kFrame);
    QualitySettings::vSyncCount = 0;
    QualitySettings::targetFrameRate = -1;
    long drawCalls = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kMeasuredFrames; ++i) {
      engine.Step(kFrame);
      drawCalls += bench.window().renderer().drawCalls();
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s preset %d: cpu_ms %.2f draw_calls %ld\n", where, preset, ms / kMeasuredFrames,
                drawCalls / kMeasuredFrames);
    std::fflush(stdout);
  }
}

}  // namespace

int main() {
  WindowedBench bench("garage_home");
  if (!bench.Open(1920, 1080)) return 0;
  Engine& engine = bench.engine();

  // The registration panels over the garage, as frame_home measures them.
  engine.LoadScene("Garage", false);
  engine.RunFor(5.0f, 0.1f);
  Frames(bench, "registration");

  if (!Seed(bench.dir() + "/Resources/")) {
    std::printf("garage_home: the saves could not be written\n");
    return 0;
  }
  engine.LoadScene("Garage", false);
  const Wait load = StepUntil(engine, [&] {
    const Garage_Master* garage = Garage_Master::instance.get();
    const ScreenFade_Master* fade = ScreenFade_Master::instance.get();
    return Shown(engine, "Canvas/HomeMenu") && fade && fade->FadeValue <= 0.0f && garage &&
           garage->inList.size() == 2 && !garage->SetupPlayerCarsNow;
  }, 20.0f);
  Print("load to a usable garage", load);

  Click(engine, "Canvas/HomeMenu/GarageButton");
  engine.Step(kFrame);
  Frames(bench, "garage menu");
  Click(engine, "Canvas/GarageMenu/PlayerCarsButton");
  StepUntil(engine, [] { return false; }, 0.5f);
  Frames(bench, "owned cars");

  Garage_Master* garage = Garage_Master::instance.get();
  GameObject* card = garage && garage->boxes.size() > 1 ? garage->boxes[1].get() : nullptr;
  Button* pick = card ? card->GetComponent<Button>() : nullptr;
  GameObject* before = PlayerCarsMaster::instance ? PlayerCarsMaster::instance->Player.get() : nullptr;
  if (!pick || !pick->Click()) {
    std::printf("switch: the second car's card could not be picked\n");
    return 0;
  }
  const Wait swap = StepUntil(engine, [&] {
    GameObject* now = PlayerCarsMaster::instance ? PlayerCarsMaster::instance->Player.get() : nullptr;
    return now && now != before && garage->GetCarIndx == 0 && !garage->GetCarNow;
  }, 10.0f);
  Print("switch the car on the turntable", swap);
  return 0;
}
