/*
 * Counts down each car's delay once per frame and turns it into request flags on that car's
 * carRecorder: load, then rewind, then play. The recorder acts on the flags in its own physics
 * step. A countdown that has fired rests at exactly 0, where nothing more is requested.
 */
#include "game/cars/recorder/carRecorder_Manager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_ComponentsProfile.h"
#include "game/cars/recorder/carRecorder.h"

namespace velmora {

VELMORA_COMPONENT(carRecorder_Manager);

void carRecorder_Manager::Update() {
  if (!Activate_CarRecorder_Manager) return;
  const float dt = Time::deltaTime();
  for (CarRecordProfile& p : CarRecordProfiles) Stage(p, dt);
  Camera(dt);
}

// A frame longer than 0.2 s can jump a window: that car then misses its load or rewind.
void carRecorder_Manager::Stage(CarRecordProfile& p, float dt) {
  if (p.PlayAfter > 0.0f) p.PlayAfter -= dt;
  if (p.PlayAfter > 0.3f && p.PlayAfter < 0.5f) {
    GameObject* holder = p.CarObject.get();
    Car* car = holder ? holder->GetComponentInChildren<Car>(true) : nullptr;
    if (!car) return;
    // Kept because the car is detached from its holder next, and the later stages reach it through
    // this reference.
    p.Car = car->gameObject();
    car->transform()->SetParent(nullptr, true);
    auto* recorder = car->gameObject()->GetComponent<carRecorder>();
    if (!recorder) recorder = car->gameObject()->AddComponent<carRecorder>();
    recorder->CarInputsFile = p.CarInputsFile;
    recorder->Get_Records_Now = true;
  }
  GameObject* car = p.Car.get();
  auto* recorder = car ? car->GetComponent<carRecorder>() : nullptr;
  if (!recorder) return;
  // The gap from 0.1 s down to 0 leaves time for a physics step to consume the rewind, which would
  // cancel a play request seen in the same step.
  if (p.PlayAfter > 0.1f && p.PlayAfter < 0.3f) {
    recorder->Replay_Records_Now = true;
    if (auto* components = car->GetComponent<Car_ComponentsProfile>()) components->EnableComponentsNow = true;
    if (auto* body = car->GetComponent<RigidBody>()) body->isKinematic = false;
  } else if (p.PlayAfter < 0.0f) {
    recorder->Play_Records_Now = true;
    // At exactly 0 neither branch runs, so play is requested once.
    p.PlayAfter = 0.0f;
  }
}

void carRecorder_Manager::Camera(float dt) {
  if (PlayCameraAfter > 0.0f) PlayCameraAfter -= dt;
  if (PlayCameraAfter < 0.0f) {
    if (GameObject* rig = CameraContainer.get()) rig->SetActive(false);
    PlayCameraAfter = 0.0f;
  }
}

}  // namespace velmora
