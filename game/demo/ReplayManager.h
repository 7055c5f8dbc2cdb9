#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "game/demo/ReplayState.h"

namespace velmora {

class Car;
class CarController;
class DepthOfField;

// Records the state of every car of the demo scene each physics step, in memory, and plays it
// back on the same cars: poses through the bodies, the drivetrain read-outs into the cars.
class ReplayManager : public Component {
 public:
  // Ten minutes of physics steps at 50 per second; older steps are dropped for all racers alike.
  static constexpr int kMaxRecordedSteps = 10 * 60 * 50;

  struct VehicleState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 velocity{0.0f}, angularVelocity{0.0f};
    float throttleInput = 0.0f, throttle = 0.0f, brake = 0.0f, clutch = 0.0f, handbrake = 0.0f, steer = 0.0f;
    int gear = 0;
    float rpm = 0.0f;
    float power = 0.0f, torque = 0.0f;  // the engine's read-outs, kW and N m

    static VehicleState Capture(const Car& car);
  };

  struct Racer {
    Ref<GameObject> transform;
    Ref<Car> car;
    std::deque<VehicleState> vehicleState;
  };

  struct EnvState {
    float time = 0.0f;
    int currentCar = 0;
  };

  struct LocalEnvironment {
    Ref<GameObject> transform;
    Ref<CarController> carController;
    std::deque<EnvState> envState;
  };

  static inline Ref<ReplayManager> instance;

  ReplayState replayState = ReplayState::NONE;
  LocalEnvironment environment;
  std::vector<Racer> racers = std::vector<Racer>(100);
  int CurrentFrame = 0;
  int TotalFrames = 0;
  float ReplayPercent = 0.0f;
  int PlaybackSpeed = 1;
  bool isRecording = false;
  bool keyboardInput = false;
  bool replayHasEnded = false;
  bool camIsSet = false;
  Ref<DepthOfField> depthOfField;

  VELMORA_FIELDS(ReplayManager, keyboardInput)
  VELMORA_ACTIONS(ReplayManager, PauseReplay, RestartReplay, ExitReplay, QuitReplay, ViewReplay, SpeedUp, SlowDown)

  bool ReplayActive() const { return replayActive; }
  void SetReplayActive(bool on) { replayActive = on; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  void InitializeReplay();
  void GetRacersAndStartRecording(const std::vector<Car*>& cars);
  void StartReplay();
  void StopRecording();
  void ViewReplay();
  void PauseReplay();
  void RestartReplay();
  void ExitReplay();
  void QuitReplay();
  void SetPlaybackSpeed(int speed);
  void AdjustPlaybackSpeed(int speed);
  // The panel's speed buttons: one step faster, or slower down to normal speed.
  void SpeedUp();
  void SlowDown();
  void ResetScene();
  void SetLastFrame();
  int GetTotalFrames() const;
  void SetVehicleStateFromReplayFrame(Racer& racer, int frame, bool smooth);
  void SetSceneStateFromReplayFrame() {}
  void Record();
  void Playback();

 private:
  DepthOfField* Focus();

  bool replayActive = false;
};

}  // namespace velmora
