/*
 * Runs a chain of flags from Update, where each block does its work and then lowers its flag.
 * Manager references are gathered 2.5 s after Start, and the car list is filled 4 s after the
 * trigger is taken up. Showing or putting away cars ends in TrafficController::SetSuspended, so
 * this code never moves a car itself.
 */
#include "game/world/traffic/Gameplay_AiTraffic_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/shell/session/MapSession.h"
#include "game/world/traffic/TrafficController.h"

namespace velmora {

VELMORA_COMPONENT(Gameplay_AiTraffic_Master);

void Gameplay_AiTraffic_Master::Awake() {
  if (!instance) instance = Ref<Gameplay_AiTraffic_Master>(this);
}

void Gameplay_AiTraffic_Master::OnDestroy() {
  // A duplicate that never became the instance leaves the registered one in place when it is
  // destroyed.
  if (instance.get() == this) instance = nullptr;
}

void Gameplay_AiTraffic_Master::Start() {
  Invoke(kManagersDelay, [this] { GetTrafficManagers = true; });
}

void Gameplay_AiTraffic_Master::ShowTraffic(bool on) {
  EnableTrafficCars = on;
  DisableTrafficCars = !on;
}

void Gameplay_AiTraffic_Master::Update() { GPATM_GetTrafficCars(); }

void Gameplay_AiTraffic_Master::GPATM_GetTrafficCars() {
  if (GetTrafficManagers) {
    aiTrafficManagers.clear();
    for (Traffic_Managers_Ref* m : Engine::current()->FindAll<Traffic_Managers_Ref>(true))
      aiTrafficManagers.push_back(Ref<Traffic_Managers_Ref>(m));
    GetTrafficManagers = false;
  }
  if (EnableTrafficManagers && !aiTrafficManagers.empty()) {
    for (const auto& m : aiTrafficManagers)
      if (m) m->gameObject()->SetActive(true);
    EnableTrafficManagers = false;
  }
  if (Trigger_GetTrafficCars && TrafficController::instance && MapSession::PlayerCar()) {
    Trigger_GetTrafficCars = false;
    // The trigger is lowered first, so one request queues one call. Controller and player are
    // looked up again inside, since either may have gone during the delay.
    Invoke(kCarsDelay, [this] {
      TrafficController* controller = TrafficController::instance.get();
      GameObject* player = MapSession::PlayerCar();
      if (controller && player) controller->centre = Ref<GameObject>(player);
      GetTrafficCars = true;
    });
  }
  // The whole pool, put away or not: a car that appears later is covered as well.
  if (GetTrafficCars) {
    aiTrafficCars.clear();
    // Without a controller the list stays empty, and show or hide requests keep waiting.
    if (TrafficController* controller = TrafficController::instance.get()) aiTrafficCars = controller->pool();
    GetTrafficCars = false;
  }
  TrafficController* controller = TrafficController::instance.get();
  if (EnableTrafficCars && !aiTrafficCars.empty() && controller) {
    controller->SetSuspended(false);
    EnableTrafficCars = false;
  }
  if (DisableTrafficCars && !aiTrafficCars.empty() && controller) {
    controller->SetSuspended(true);
    DisableTrafficCars = false;
  }
}

}  // namespace velmora
