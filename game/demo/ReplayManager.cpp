/*
 * Records the state of the cars on each fixed step and writes it back to the same cars for a
 * replay. Update turns the replayActive request into StartReplay or QuitReplay, while FixedUpdate
 * records or plays according to replayState. CurrentFrame indexes the vehicleState queue of each
 * racer, so old steps are dropped from all queues at once. Playback makes the bodies kinematic and
 * disables driver input; QuitReplay must run to put the cars on their last recorded state, release
 * them and resume recording.
 */
#include "game/demo/ReplayManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DepthOfField.h"
#include "game/demo/CarCamera.h"
#include "game/demo/GameManager.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"

namespace velmora {

VELMORA_COMPONENT(ReplayManager);

namespace {

// The input hub driving a car: its own, else the scene's.
CarController* HubOf(Car& car) {
  if (auto* own = car.gameObject()->GetComponent<CarController>()) return own;
  return CarController::instance.get();
}

// The pause holds the clock and the sound: no replay opens or closes under it.
bool GamePaused() {
  const GameManager* flow = GameManager::instance.get();
  return flow && flow->gameState == GameState::Paused;
}

RigidBody* BodyOf(Car& car) {
  if (RigidBody* rb = car.rigidbody.get()) return rb;
  return car.gameObject()->GetComponent<RigidBody>();
}

}  // namespace

ReplayManager::VehicleState ReplayManager::VehicleState::Capture(const Car& car) {
  // Without a rigidbody the velocities stay zero.
  VehicleState s;
  const Transform* t = car.transform();
  s.position = t->position();
  s.rotation = t->rotation();
  if (RigidBody* rb = car.rigidbody.get()) {
    s.velocity = rb->velocity();
    s.angularVelocity = rb->angularVelocity();
  }
  s.throttleInput = car.throttleInput;
  // Taken from newThrottle but played back into throttle; the clutch is handled the same way.
  s.throttle = car.newThrottle;
  s.brake = car.brake;
  s.clutch = car.newClutch;
  s.handbrake = car.handbrake;
  s.steer = car.steer;
  s.gear = car.gear;
  s.rpm = car.rpm;
  s.power = car.Power();
  s.torque = car.Torque();
  return s;
}

void ReplayManager::Awake() {
  if (!instance) instance = this;
  replayState = ReplayState::NONE;
}

void ReplayManager::Start() { Focus(); }

DepthOfField* ReplayManager::Focus() {
  // Looked up again on each call until it is found, since the camera may not exist yet at Start.
  if (!depthOfField)
    if (CarCamera* cam = CarCamera::instance.get()) depthOfField = cam->gameObject()->GetComponent<DepthOfField>();
  return depthOfField.get();
}

void ReplayManager::InitializeReplay() {
  // Update calls this every frame, but the cars are collected only once. With no cars in the scene
  // the flag stays false and the next frame tries again.
  if (isRecording) return;
  std::vector<Car*> cars = Engine::current()->FindAll<Car>();
  if (cars.empty()) return;
  GetRacersAndStartRecording(cars);
  isRecording = true;
}

void ReplayManager::GetRacersAndStartRecording(const std::vector<Car*>& cars) {
  // The list starts with 100 blank entries; with 8 cars it shrinks to 8.
  racers.resize(cars.size());
  for (size_t i = 0; i < cars.size(); ++i) {
    racers[i].transform = cars[i]->gameObject();
    racers[i].car = cars[i];
  }
  replayState = ReplayState::Recording;
  Log::Info("ReplayManager ---> Received ", cars.size(), " racers!");
}

void ReplayManager::FixedUpdate() {
  if (replayState == ReplayState::Recording) Record();
  else if (replayState == ReplayState::Playing) Playback();
}

void ReplayManager::Update() {
  // This gates more than the key: without it Update neither starts recording nor acts on
  // replayActive.
  if (!keyboardInput) return;
  InitializeReplay();
  if (Input::current()->keyboard().GetKeyDown("f4") && !GamePaused()) replayActive = !replayActive;
  // Starting again while it plays would undo the pause and speed controls every frame.
  if (replayActive) {
    if (replayState != ReplayState::Playing) StartReplay();
  } else {
    // Runs on each frame without a replay. The first call goes through, as replayHasEnded starts
    // false; later ones return at once until StartReplay clears the flag.
    QuitReplay();
  }
}

void ReplayManager::Record() {
  // The entry keeps its default values; the length of this queue counts the recorded steps.
  environment.envState.emplace_back();
  for (Racer& r : racers)
    if (Car* c = r.car.get()) r.vehicleState.push_back(VehicleState::Capture(*c));
  // The limit is 30000 steps, so recording step 30001 drops the oldest one.
  if (static_cast<int>(environment.envState.size()) <= kMaxRecordedSteps) return;
  environment.envState.pop_front();
  for (Racer& r : racers)
    if (!r.vehicleState.empty()) r.vehicleState.pop_front();
}

void ReplayManager::Playback() {
  CurrentFrame += PlaybackSpeed;
  // Near the start the speed returns to 1, which also ends a rewind: at speed -5, frame 4 becomes
  // -1, the scene is reset to frame 0 and the next step plays frame 1.
  if (CurrentFrame <= 2) AdjustPlaybackSpeed(1);
  const int count = GetTotalFrames();
  for (Racer& r : racers) {
    // With 100 recorded frames, 1 to 98 are shown and 99 starts the loop over. Setting
    // CurrentFrame to 0 sends the remaining racers down the same branch in this step.
    if (CurrentFrame >= 1 && CurrentFrame < count - 1) {
      SetVehicleStateFromReplayFrame(r, CurrentFrame, PlaybackSpeed == 1);
    } else {
      ResetScene();
      CurrentFrame = 0;
    }
  }
  // A fraction from 0 to 1, measured against the length taken when the replay started.
  ReplayPercent = TotalFrames > 0 ? static_cast<float>(CurrentFrame) / static_cast<float>(TotalFrames) : 0.0f;
}

void ReplayManager::SetVehicleStateFromReplayFrame(Racer& racer, int frame, bool smooth) {
  Car* car = racer.car.get();
  GameObject* o = racer.transform.get();
  // A racer with a shorter recording keeps its pose at frames it does not have.
  if (!o || frame < 0 || frame >= static_cast<int>(racer.vehicleState.size())) return;
  const VehicleState& s = racer.vehicleState[static_cast<size_t>(frame)];
  RigidBody* body = car ? BodyOf(*car) : o->GetComponent<RigidBody>();
  // At speed 1 the frames are consecutive, so the body can be moved through physics; at other
  // speeds the pose is set directly.
  if (smooth && body) {
    body->MovePosition(s.position);
    body->MoveRotation(s.rotation);
  } else {
    o->transform()->SetPositionAndRotation(s.position, s.rotation);
  }
  if (body) {
    // A kinematic body keeps these only as read-outs; they act once it is released.
    body->SetVelocity(s.velocity);
    body->SetAngularVelocity(s.angularVelocity);
    body->isKinematic = true;
  }
  if (!car) return;
  // Keeps the driver's input out of the replay until SetLastFrame enables it again.
  if (CarController* hub = HubOf(*car)) hub->disableInput = true;
  car->gear = s.gear;
  car->throttleInput = s.throttleInput;
  car->throttle = s.throttle;
  car->brake = s.brake;
  car->clutch = s.clutch;
  car->handbrake = s.handbrake;
  car->steer = s.steer;
  car->rpm = s.rpm;
  if (car->engine) {
    car->engine->powerKW = s.power;
    car->engine->torque = s.torque;
  }
}

int ReplayManager::GetTotalFrames() const {
  // The first racer's recording stands for the length of all.
  return racers.empty() ? 0 : static_cast<int>(racers[0].vehicleState.size());
}

void ReplayManager::StartReplay() {
  AudioListener::SetVolume(1.0f);
  // Recording stops before the length is taken.
  replayState = ReplayState::NONE;
  TotalFrames = GetTotalFrames();
  SetPlaybackSpeed(1);
  if (TotalFrames < 1) return;
  // Only a replay from the beginning resets the cars. QuitReplay leaves CurrentFrame alone, so a
  // later replay goes on from there.
  if (CurrentFrame <= 2) ResetScene();
  replayState = ReplayState::Playing;
  CarCamera* cam = CarCamera::instance.get();
  if (!camIsSet && cam) {
    cam->trackMode = true;
    camIsSet = true;
  }
  if (DepthOfField* dof = Focus()) {
    dof->focusTarget = cam ? cam->target : Ref<GameObject>();
    dof->SetEnabled(true);
  }
  replayHasEnded = false;
}

void ReplayManager::QuitReplay() {
  if (replayHasEnded) return;
  // Done before recording resumes, so the new steps continue from the last recorded pose.
  SetLastFrame();
  replayState = ReplayState::Recording;
  // The player drives on: time runs at normal speed again, and a quit from the panel ends the
  // requested replay too.
  SetPlaybackSpeed(1);
  replayActive = false;
  if (CarCamera* cam = CarCamera::instance.get()) cam->trackMode = false;
  if (DepthOfField* dof = Focus()) {
    dof->focusTarget = nullptr;
    dof->SetEnabled(false);
  }
  camIsSet = false;
  replayHasEnded = true;
}

void ReplayManager::SetLastFrame() {
  // From any playback position, the loop's reset included: a car left kinematic without
  // input would be stuck.
  for (Racer& r : racers) {
    Car* car = r.car.get();
    if (!car || r.vehicleState.empty()) continue;
    const int last = static_cast<int>(r.vehicleState.size()) - 1;
    SetVehicleStateFromReplayFrame(r, last, false);
    const VehicleState& s = r.vehicleState.back();
    if (RigidBody* body = BodyOf(*car)) {
      body->isKinematic = true;
      body->isKinematic = false;
      // Set again after the release, because the velocities written while the body was kinematic
      // did not act on it.
      body->SetVelocity(s.velocity);
      body->SetAngularVelocity(s.angularVelocity);
    }
    if (CarController* hub = HubOf(*car)) hub->disableInput = false;
  }
}

void ReplayManager::StopRecording() {
  replayState = ReplayState::NONE;
  TotalFrames = GetTotalFrames();
}

// Unlike StartReplay, this leaves speed, camera and focus as they are.
void ReplayManager::ViewReplay() {
  if (GetTotalFrames() < 1) return;
  replayState = ReplayState::Playing;
  if (CurrentFrame <= 2) ResetScene();
}

void ReplayManager::SetPlaybackSpeed(int speed) {
  PlaybackSpeed = speed;
  // The sign only sets the direction through the frames: -2 steps back two frames at a time scale
  // of 2.
  Time::SetTimeScale(static_cast<float>(std::abs(speed)));
}

void ReplayManager::AdjustPlaybackSpeed(int speed) {
  // Asking for the speed already in use switches back to 1, so a second request for 3 gives 1.
  PlaybackSpeed = PlaybackSpeed == speed ? 1 : speed;
  // Brings the clock back after PauseReplay has set it to 0.
  if (Time::timeScale() < 1.0f) Time::SetTimeScale(1.0f);
}

// From a pause at 0 this gives 1 and restarts the clock.
void ReplayManager::SpeedUp() { AdjustPlaybackSpeed(PlaybackSpeed + 1); }

// Goes from 3 to 2 and stops at 1; from a pause it resumes at 1.
void ReplayManager::SlowDown() { AdjustPlaybackSpeed(std::max(1, PlaybackSpeed - 1)); }

void ReplayManager::PauseReplay() {
  if (PlaybackSpeed == 0) {
    // The speed in use before the pause is not kept.
    PlaybackSpeed = 1;
    Time::SetTimeScale(1.0f);
  } else {
    PlaybackSpeed = 0;
    Time::SetTimeScale(0.0f);
  }
}

// Only returns to normal speed; the replay itself is left through QuitReplay.
void ReplayManager::ExitReplay() { AdjustPlaybackSpeed(1); }

void ReplayManager::RestartReplay() {
  ResetScene();
  CurrentFrame = 0;
}

void ReplayManager::ResetScene() {
  for (Racer& r : racers)
    if (Car* c = r.car.get()) c->Reset();
}

}  // namespace velmora
