#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The intro race a new player's first drive is: the player's car starts on the AI's autopilot,
// the controls guide comes up, a slow motion waits for the player's first touch of a control,
// and from there the player drives to the closing dialogue. The other intro cars follow the
// player's throttle. Other components take its presence as the sign that the intro runs.
class GameIntro : public Component {
 public:
  static constexpr float kAutopilotRequestSeconds = 2.0f;
  static constexpr int kReward = 25000;
  // Intro cars coast above this speed (km/h) while the player is off the throttle.
  static constexpr int kCoastKmh = 20;
  static constexpr float kCoastThrottle = 0.85f, kCoastDamping = 0.25f, kRestDamping = 1.0f;
  static constexpr float kFinishDamping = 0.3f;

  static inline Ref<GameIntro> instance;

  Ref<GameObject> PlayerCar;
  std::vector<Ref<GameObject>> IntroCars;
  // The closing dialogue's trigger at the end of the route.
  Ref<GameObject> IntroEnd;
  float timerToControlPlayerCar = 3.0f;
  int timerToControlPlayerCarIndx = 0;
  int PlayerCarSpeed = 0;
  float PlayerCar_Throttle = 0;
  bool activate_AiPlayer = false;
  bool activatePlayer = false;
  bool Fetch_ControlsSettings = false;
  bool PlayerActive = false;
  bool isIntroFinished = false;
  VELMORA_FIELDS(GameIntro, PlayerCar, IntroCars, IntroEnd, timerToControlPlayerCar, timerToControlPlayerCarIndx,
                 PlayerCarSpeed, PlayerCar_Throttle, activate_AiPlayer, activatePlayer, Fetch_ControlsSettings,
                 PlayerActive, isIntroFinished)

  void Awake() override;
  void Update() override;

 private:
  void GameIntro_Manaager();
  void ActivatePlayer();
  void FetchControlsSettings();
  void IntroCars_Manager();
  void SlowMotionInput();
  void FinishIntro();
  // The race line's progress components of the intro, switched together.
  void RaceLines(bool on);
  // An intro car steers along its own line; its pace is the player's throttle.
  void StartIntroCarDrivers();
};

}  // namespace velmora
