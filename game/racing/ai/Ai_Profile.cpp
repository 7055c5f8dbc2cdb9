/*
 * Brings an AI car's driving set to life in timed stages and then looks after the car each frame.
 * The first stage finds the car's parts in the objects above, and the later ones enable the brakes
 * and the driver and raise a one-shot request for sounds and obstacle marker. Update serves that
 * request first, then a stop request, then the traffic speed cap, which writes the throttle
 * directly.
 */
#include "game/racing/ai/Ai_Profile.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/markers/Car_Collider.h"
#include "game/cars/mechanics/CarEffect_Master.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/sound/SoundController.h"
#include "game/racing/ai/Ai_AutoDrive_I.h"
#include "game/racing/ai/Ai_New_Brakes.h"
#include "game/racing/ai/Ai_Steering_Handler.h"
#include "game/racing/ai/Ai_Steering_Manager.h"
#include "game/world/markers/Obstacles.h"

namespace velmora {

VELMORA_COMPONENT(Ai_Profile);

namespace {
constexpr int kTrafficKmh = 30;
}  // namespace

// The stages run once, from the first enable: enabling the root again does not repeat them.
void Ai_Profile::OnEnable() {
  if (started_) return;
  started_ = true;
  // The delays all count from this enable, not from each other, so the parts are looked up half a
  // second before the brakes come on.
  Invoke(1.0f, [this] { Get_AiCar_Components(); });
  Invoke(1.5f, [this] { Activate_Ai_Brakes(); });
  Invoke(2.5f, [this] { Activate_Ai_AutoDrive(); });
}

void Ai_Profile::Get_AiCar_Components() {
  GameObject* o = gameObject();
  _Car = o->GetComponentInParent<Car>();
  _CarController = o->GetComponentInParent<CarController>();
  _SoundController = o->GetComponentInParent<SoundController>();
  if (Car* car = _Car.get()) _Car_Collider = car->gameObject()->GetComponentInChildren<Car_Collider>(true);
}

void Ai_Profile::Activate_Ai_Brakes() {
  if (auto* brakes = gameObject()->GetComponent<Ai_New_Brakes>()) brakes->SetEnabled(true);
  SetupTrafficCar = true;
}

void Ai_Profile::Activate_Ai_AutoDrive() {
  if (auto* driver = gameObject()->GetComponent<Ai_AutoDrive_I>()) driver->SetEnabled(true);
  // Raised a second time, so clips that were not available at the brake stage get another try a
  // second later.
  SetupTrafficCar = true;
}

void Ai_Profile::Update() {
  SoundAndObstacleSetup();
  // StopCar and TrafficSpeedCap use the controller unchecked. A stop asked for before it is found
  // stays pending in DisableAiCar.
  if (!_CarController) return;
  StopCar();
  TrafficSpeedCap();
}

// The car's volume is left to its lights' switch, which follows the player's audio settings.
void Ai_Profile::SoundAndObstacleSetup() {
  SoundController* sound = _SoundController.get();
  if (!sound) return;
  const CarEffect_Master* clips = CarEffect_Master::instance.get();
  if (SetupTrafficCar && clips) {
    sound->rollingDirt_Audio = clips->rollingDirt;
    sound->skid_Asphalt_Audio = clips->AsphaltSkid;
    sound->skid_Dirt_Audio = clips->DirtSkid;
    sound->scrub_Audio = clips->Scrup_Audio;
    sound->BrakesHiss_Audio = clips->BrakesHiss_Audio;
    sound->Windrush_Audio = clips->Windrush_Audio;
    if (Car_Collider* collider = _Car_Collider.get()) {
      GameObject* body = collider->gameObject();
      // The setup can run twice, once per activation stage, so the marker is added only where
      // there is none.
      if (!body->GetComponent<Obstacles>()) body->AddComponent<Obstacles>()->is_vehicle = true;
    }
  }
  // Cleared even if the clips were missing; without a sound controller the early return above
  // leaves the request standing.
  SetupTrafficCar = false;
}

void Ai_Profile::StopCar() {
  if (!DisableAiCar) return;
  GameObject* o = gameObject();
  if (auto* c = o->GetComponent<Ai_AutoDrive_I>()) c->SetEnabled(false);
  // Ai_New_Brakes works the pedals in the physics step, so it goes off before the axes are set
  // below.
  if (auto* c = o->GetComponent<Ai_New_Brakes>()) c->SetEnabled(false);
  if (auto* c = o->GetComponent<Ai_Steering_Manager>()) c->SetEnabled(false);
  if (auto* c = o->GetComponent<Ai_Steering_Handler>()) c->SetEnabled(false);
  if (Car* car = _Car.get())
    if (RigidBody* body = car->rigidbody.get()) body->drag = 0.5f;
  CarController* hub = _CarController.get();
  hub->_SteerAxis = 0;
  hub->_ThrottleAxis = 0;
  hub->_HandbrakeAxis = 1;
  DisableAiCar = false;
}

void Ai_Profile::TrafficSpeedCap() {
  if (!isTraffic) return;
  CarController* hub = _CarController.get();
  // At 29 km/h the flag is false and the throttle full; at 30 the flag is true and the throttle
  // zero. The cap only lifts the throttle and does not brake.
  isTopSpeed = hub->Speed > kTrafficKmh - 1;
  hub->_ThrottleAxis = hub->Speed < kTrafficKmh ? 1.0f : 0.0f;
}

}  // namespace velmora
