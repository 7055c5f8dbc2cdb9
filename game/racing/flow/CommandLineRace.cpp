/*
 * Polls every frame until the map is in gameplay, asks the race launcher to join the named race
 * and then destroys its own object. Giving up does the same clean-up, but also sets the static
 * failed flag and requests an engine quit.
 */
#include "game/racing/flow/CommandLineRace.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/racing/flow/GamePlayRacing_Master.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(CommandLineRace);

void CommandLineRace::Fail(const std::string& why) {
  Log::Error("race: ", why);
  failed = true;
  if (Engine* engine = Engine::current()) engine->RequestQuit();
  Destroy(gameObject());
}

void CommandLineRace::Update() {
  GamePlayRacing_Master* launcher = GamePlayRacing_Master::instance.get();
  const Gameplay_Master* map = Gameplay_Master::instance.get();
  if (!launcher || !map || !map->inGameplay) {
    // Only frames without a ready map count here: with patienceFrames at 1800, the 1801st such
    // frame fails the run.
    if (++waited_ > patienceFrames) Fail("no map with races started; cannot join \"" + race + "\"");
    return;
  }
  if (!launcher->FindRace(race)) {
    Fail("no race \"" + race + "\" on the map (expected <boss>/<Type>_Racing_<n>)");
    return;
  }
  // The map may still be handing the car over; the join is tried again next frame.
  if (!launcher->JoinRaceAt(race)) return;
  Log::Info("race: joined ", race);
  Destroy(gameObject());
}

}  // namespace velmora
