#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/shell/saves/PlayerActiveCar_Database.h"
#include "game/shell/session/MapSession.h"

namespace velmora {

class PlayerDataProfile;
class StartPosition_Ref;
class WorldStreamer;

// The open map's driver: owns the player's car on the map and runs the timed start sequence that
// binds the streamers, places the car on a start spot, wakes it, releases it and hands it to the
// HUD and the camera; a car swap runs it again without placement. It is the map's session for
// the layers below.
class Gameplay_Master : public MapSession {
 public:
  static constexpr const char* kTutorialStartPosition = "TutorialStartPosition";

  static inline Ref<Gameplay_Master> instance;

  std::vector<Ref<GameObject>> Streamers;
  std::vector<float> StreamersLoadedProgress;
  std::vector<int> StreamersLoaded;
  std::vector<Ref<StartPosition_Ref>> StartPositions;
  Ref<StartPosition_Ref> tutorialStartPositions;
  // The car a map entry without a carried-over car drives when the player owns none.
  PlayerActiveCar_Database StarterCar;
  bool inGameplay = false;
  bool Setup = false;
  bool Setup_WithoutCarFullReset = false;
  bool SetupStreamers = false;
  bool checkLoadingProgress = false;
  bool checkLoadingProgressCount = false;
  int LoadingProgressCount = 0;
  bool readyToLoadComponents = false;
  bool CheckCarNow = false;
  bool GetCarNow = false;
  bool checkFadeScreen = false;
  bool ActivatePlayer = false;

  VELMORA_FIELDS(Gameplay_Master, tutorialStartPositions, StarterCar, inGameplay, Setup, Setup_WithoutCarFullReset, SetupStreamers,
                 checkLoadingProgress, checkLoadingProgressCount, LoadingProgressCount, readyToLoadComponents,
                 CheckCarNow, GetCarNow, checkFadeScreen, ActivatePlayer)

  void Awake() override;
  void Start() override;
  void Update() override;

  // The spot a normal start puts the car on: random among all start positions once the tutorials
  // are completed, else the tutorial spot; either one stands in for the other when it is missing.
  StartPosition_Ref* ChooseStartPosition(bool tutorialsCompleted) const;

 private:
  void GPM_Setup();
  void GPM_GetPlayerCar();

  void FindPlayerCar();
  GameObject* SpawnEntryCar();
  static bool OwnedCarsPending();
  void BindStreamers();
  void ChooseBranch();
  // A new player's first drive: the intro race comes with its own cars.
  void StartIntro(PlayerDataProfile* profile);
  void WorldLoaded();
  void PlaceAndWakeCar();
  void StartActivation();
  void PollLoadingProgress();
  void CountLoadedStreamers();

  void Trigger_GameplayMasterSetup(float seconds);
  void Trigger_StreamerSetup(float seconds);
  void Trigger_DisableSceneLoading(float seconds);
  void Disable_Player_isKinematic();
  void Enable_GameplayComponents();
  void Disable_FadeOut();

  WorldStreamer* StreamerOf(size_t i) const;
  bool warnedNoCar_ = false;
  bool warnedNoProfile_ = false;
};

}  // namespace velmora
