#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "game/world/traffic/TrafficCar.h"
#include "game/world/traffic/Traffic_Managers_Ref.h"

namespace velmora {

// The map's hold on the road traffic: switches its managers on when the map starts around the
// player's car, centres the traffic on that car and puts the traffic away while a race runs.
// Requests are flags handled every frame in a fixed order; one that acts on a list waits until
// the list holds something.
class Gameplay_AiTraffic_Master : public Component {
 public:
  static inline Ref<Gameplay_AiTraffic_Master> instance;
  static constexpr float kManagersDelay = 2.5f, kCarsDelay = 4.0f;

  std::vector<Ref<Traffic_Managers_Ref>> aiTrafficManagers;
  std::vector<Ref<TrafficCar>> aiTrafficCars;
  bool GetTrafficManagers = false;
  bool EnableTrafficManagers = false;
  bool Trigger_GetTrafficCars = false;
  bool GetTrafficCars = false;
  bool EnableTrafficCars = false;
  bool DisableTrafficCars = false;
  VELMORA_FIELDS(Gameplay_AiTraffic_Master, GetTrafficManagers, EnableTrafficManagers, Trigger_GetTrafficCars,
                 GetTrafficCars, EnableTrafficCars, DisableTrafficCars)

  // Asks for the traffic shown or put away; the later ask wins over one still waiting.
  void ShowTraffic(bool on);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void GPATM_GetTrafficCars();
};

}  // namespace velmora
