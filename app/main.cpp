/*
 * Runs the game from a command line. The arguments become one Options; the script is parsed, the
 * data folder made and the default font checked before the engine, the window and the starting
 * scene are created, in that order. A single loop then steps the engine until it asks to quit or
 * the wanted game time is played. The screenshot tour and the command-line race run as components
 * and report back through their static failed flags, which turn the final status into 1.
 */
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScenarioScript.h"
#include "engine/render/Window.h"
#include "engine/text/FontLibrary.h"
#include "game/demo/DemoLauncher.h"
#include "game/racing/flow/CommandLineRace.h"
#include "game/world/map/MapScreenshots.h"
#include "game/world/start/DirectSceneStart.h"

using namespace velmora;

namespace {

constexpr const char* kUsage =
    "usage: velmora [options]\n"
    "  --help             show this help\n"
    "  --version          show the version\n"
    "  --data-dir DIR     save data folder (default $XDG_DATA_HOME/velmora or ~/.local/share/velmora)\n"
    "  --demo             the vehicle simulation demo instead of the game\n"
    "  --scene NAME       start straight in a scene (DesertEnvironment: the open map) with the\n"
    "                     device's active account and its car\n"
    "  --headless         no window and no audio; frames of 1/60 s run as fast as possible\n"
    "  --seconds N        stop after N seconds of game time\n"
    "  --seed N           seed of the random generator\n"
    "  --script FILE      play a scenario file of timed actions (in frames of 1/60 s of game time)\n"
    "  --screenshot FILE  write the last frame as PNG when the game stops (not with --headless)\n"
    "  --screenshots DIR  photograph the map from each of its viewpoints into DIR, then quit\n"
    "  --race PATH        with --scene DesertEnvironment: join the race BOSS/TYPE_Racing_N once the\n"
    "                     map has started\n";

constexpr const char* kFirstScene = "Garage";
constexpr float kFrame = 1.0f / 60.0f;

struct Options {
  bool headless = false;
  bool demo = false;
  // Empty means no limit; 0 is a limit too, and ends the program without a single frame.
  std::optional<double> seconds;  // of game time
  uint32_t seed = 0;
  // Tells --seed 0 from no --seed at all, as 0 is a valid seed.
  bool seedSet = false;
  std::string dataDir, script, screenshot, screenshots, scene, race;
};

// A finite number and nothing else: "nan", "inf" and 1e400 are no numbers here.
bool ParseNumber(const char* s, double& out) {
  char* end = nullptr;
  out = std::strtod(s, &end);
  // An empty text fails the first test because strtod converts nothing, and "12x" the second
  // because it stops at the x. out is written even when the answer is false, so callers look at
  // the result first.
  return end != s && *end == '\0' && std::isfinite(out);
}

constexpr double kMostSeconds = 1e9;  // some thirty years of play

// Returns an exit code when the program should stop at once.
std::optional<int> ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument and moves i past it, whatever it looks like: "--scene --demo" asks
    // for a scene called --demo. At the end of the list it gives null and leaves i alone.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    double n = 0;
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (a == "--version") {
      std::cout << "velmora " << Application::version() << "\n";
      return 0;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--data-dir") {
      const char* v = value();
      // An empty value is refused like a missing one, because main reads an empty string in
      // Options as an option not given.
      if (!v || !*v) {
        std::cerr << "velmora: --data-dir needs a folder\n";
        return 2;
      }
      o.dataDir = v;
    } else if (a == "--scene") {
      const char* v = value();
      if (!v || !*v) {
        std::cerr << "velmora: --scene needs a scene name\n";
        return 2;
      }
      o.scene = v;
    } else if (a == "--seconds") {
      const char* v = value();
      if (!v || !ParseNumber(v, n) || n < 0 || n > kMostSeconds) {
        std::cerr << "velmora: --seconds needs a number of seconds from 0 to " << kMostSeconds << "\n";
        return 2;
      }
      o.seconds = n;
    } else if (a == "--seed") {
      const char* v = value();
      // The range and whole-number tests come before the cast below, since converting a double
      // outside uint32_t's range is undefined. "1e3" passes as 1000, "1.5" doesn't.
      if (!v || !ParseNumber(v, n) || n < 0 || n > 4294967295.0 || n != std::floor(n)) {
        std::cerr << "velmora: --seed needs a whole number\n";
        return 2;
      }
      o.seed = static_cast<uint32_t>(n);
      o.seedSet = true;
    } else if (a == "--script") {
      const char* v = value();
      if (!v || !*v) {
        std::cerr << "velmora: --script needs a file\n";
        return 2;
      }
      o.script = v;
    } else if (a == "--screenshot") {
      const char* v = value();
      if (!v || !*v) {
        std::cerr << "velmora: --screenshot needs a file\n";
        return 2;
      }
      o.screenshot = v;
    } else if (a == "--screenshots") {
      const char* v = value();
      if (!v || !*v) {
        std::cerr << "velmora: --screenshots needs a folder\n";
        return 2;
      }
      o.screenshots = v;
    } else if (a == "--race") {
      const char* v = value();
      if (!v || !*v) {
        std::cerr << "velmora: --race needs a race path (BOSS/TYPE_Racing_N)\n";
        return 2;
      }
      o.race = v;
    } else {
      std::cerr << "velmora: unknown option " << a << "\n" << kUsage;
      return 2;
    }
  }
  // Checked after the loop so that --race may stand before --scene.
  if (!o.race.empty() && o.scene.empty()) {
    std::cerr << "velmora: --race needs --scene with the map\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  // Tests whether a code is there, not its value: the 0 of --help stops the program as well.
  if (auto code = ParseArgs(argc, argv, opt)) return *code;

  std::optional<ScenarioScript> script;
  if (!opt.script.empty()) {
    auto text = Files::ReadText(opt.script, Files::kScriptLimit);
    if (!text) {
      std::cerr << "velmora: cannot read script " << opt.script << "\n";
      return 2;
    }
    std::string error;
    script = ScenarioScript::Parse(*text, opt.script, error);
    if (!script) {
      std::cerr << "velmora: " << error << "\n";
      return 2;
    }
  }

  Application::SetPersistentDataPath(opt.dataDir.empty() ? Application::DefaultDataPath() : opt.dataDir);
  if (!Files::CreateDirectories(Application::persistentDataPath())) {
    std::cerr << "velmora: cannot create data folder " << Application::persistentDataPath() << "\n";
    return 1;
  }
  // This program alone writes there: a temporary file still present was cut short by a kill.
  Files::RemoveLeftoverTemps(Application::persistentDataPath());
  Files::RemoveLeftoverTemps(Application::temporaryCachePath());

  if (std::string missing = FontLibrary::CheckDefault(); !missing.empty()) {
    std::cerr << "velmora: " << missing << "\n";
    return 1;
  }

  EngineOptions eo;
  eo.headless = opt.headless;
  eo.seed = opt.seedSet ? opt.seed : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  // Declared after script and before window: locals are destroyed in reverse order, so on each
  // return below the window goes first, then the engine, then the script.
  Engine engine(eo);
  if (script) script->Attach(std::cout);
  std::unique_ptr<Window> window;
  if (!opt.headless) {
    WindowOptions wo;
    wo.screenshotPath = opt.screenshot;
    window = Window::Open(wo);
    if (!window) {
      std::cerr << "velmora: no window could be opened (--headless runs without one)\n";
      return 1;
    }
  } else if (!opt.screenshot.empty()) {
    std::cerr << "velmora: --screenshot needs a window; ignored with --headless\n";
  }
  if (!opt.screenshots.empty()) {
    if (opt.headless || !Files::CreateDirectories(opt.screenshots)) {
      std::cerr << "velmora: --screenshots needs a window and a folder it can write\n";
      return 2;
    }
    GameObject* tour = GameObject::Create("MapScreenshots");
    // The starting scene is loaded further down; the object has to outlive that load.
    DontDestroyOnLoad(tour);
    tour->AddComponent<MapScreenshots>()->folder = opt.screenshots;
  }

  if (!opt.race.empty()) {
    GameObject* join = GameObject::Create("CommandLineRace");
    DontDestroyOnLoad(join);
    join->AddComponent<CommandLineRace>()->race = opt.race;
  }

  // --demo wins over --scene when both are given.
  if (opt.demo) {
    if (!DemoLauncher::Launch()) return 1;
  } else if (!opt.scene.empty()) {
    if (!DirectSceneStart::Launch(opt.scene)) return 1;
  } else {
    if (!Documents::SceneExists(kFirstScene)) {
      Log::Error("the first scene \"", kFirstScene, "\" is missing from the assets");
      return 1;
    }
    engine.LoadScene(kFirstScene, false);
  }

  // Read after the start-up above, so its duration isn't counted into the first frame.
  auto last = std::chrono::steady_clock::now();
  double played = 0;
  // played is a sum of rounded steps; the 1e-9 keeps a sum that falls short by rounding alone from
  // adding a frame. With --headless --seconds 1, played is about 0.983 after 59 frames and just
  // over 1 after 60, where the loop ends.
  while (!engine.quitRequested() && (!opt.seconds || played < *opt.seconds - 1e-9)) {
    float dt = kFrame;
    if (!opt.headless) {
      // Real time, capped at the frame rate. A scripted run keeps frames of 1/60 s of game time
      // whatever the machine's speed, so it plays the same on a loaded machine.
      auto now = std::chrono::steady_clock::now();
      float elapsed = std::chrono::duration<float>(now - last).count();
      if (elapsed < kFrame) {
        // A frame done in 0.010 s sleeps about 0.0067 s. The clock is read again because a sleep
        // may last longer than asked, and dt has to cover the time that really passed.
        std::this_thread::sleep_for(std::chrono::duration<float>(kFrame - elapsed));
        now = std::chrono::steady_clock::now();
        elapsed = std::chrono::duration<float>(now - last).count();
      }
      last = now;
      if (!script) dt = elapsed;
    }
    engine.Step(dt);
    played += dt;
  }
  return MapScreenshots::failed || CommandLineRace::failed ? 1 : 0;
}
