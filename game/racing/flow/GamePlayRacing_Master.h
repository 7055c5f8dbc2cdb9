#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/world/session/MapRaces.h"

namespace velmora {

class RaceIconProfile;
class RaceTypeComponent;
class Template;

// The map's race launcher. It shows the race card when the car stops at a race icon or one is
// picked on the full map (refusing a car of too low a class or of the wrong build), starts the
// race at the join button, loads the race's template behind the fade, hands the player's car to
// the template's grid, holds it until the race type gives the start and hands the race's data
// to the race type; replay and quit tear the race down. A race whose template cannot be loaded
// is given up: the player is back in free drive with a message.
class GamePlayRacing_Master : public MapRaces {
 public:
  static constexpr float kMillisecondsFactor = 100.0f;
  static constexpr float kHoldDelay = 0.75f, kFinishCameraDelay = 0.15f, kMessageTime = 3.0f;
  static constexpr float kIconsAwayDelay = 1.0f, kQuitUiDelay = 0.65f, kShowCardDelay = 0.25f;
  static constexpr float kTrafficAwayDelay = 1.0f;
  static constexpr float kAiDestroyDelay = 3.0f, kTemplateDestroyDelay = 0.5f, kAutoDriveDestroyDelay = 0.5f;
  static constexpr float kMapIconRise = 10.0f, kMapIconScale = 50.0f;
  static constexpr const char* kMissingRaceKey = "Race_NotAvailable";

  static inline Ref<GamePlayRacing_Master> instance;

  float MillisecondsFactor = 0;
  Ref<GameObject> Player;
  std::string RaceContainerPath, RacingCategory, RacingType;
  int RacingIndx = 0;
  int RaceReward_Money = 0, RaceReward_XP_Points = 0, RaceReward_Golds = 0;
  float RacingDistance = 0;
  std::vector<std::string> RacesClassesGuide;
  // The template path last loaded, and its instance in the scene.
  std::string _RacingTypeObject;
  Ref<GameObject> RacingTypeObject;
  std::vector<Ref<GameObject>> AiCars;
  bool inRacing = false;
  bool SetupNewRace = false, SetupRace_Ai_Player = false, SetupRaceToGetReady = false;
  float Player_ActiveTorqueScale = 1;
  bool DisablePlayer = false, EnablePlayer = false;
  bool DestroyRaceComponentsNow_OnReplayRace = false, DestroyRaceComponentsNow_OnQuitRace = false;
  float DestroyRaceAiTimer = 0;
  Ref<RaceIconProfile> raceIcon_Ref;
  bool ShowRaceDetailsNow = false, HideRaceDetailsNow = false;
  int ShowRaceDetailsIndx = 0;
  VELMORA_FIELDS(GamePlayRacing_Master, MillisecondsFactor, RaceContainerPath, RacingCategory, RacingType,
                 RacingIndx, RaceReward_Money, RaceReward_XP_Points, RaceReward_Golds, RacingDistance,
                 RacesClassesGuide, _RacingTypeObject, inRacing, SetupNewRace, SetupRace_Ai_Player,
                 SetupRaceToGetReady, Player_ActiveTorqueScale, DisablePlayer, EnablePlayer,
                 DestroyRaceComponentsNow_OnReplayRace, DestroyRaceComponentsNow_OnQuitRace, DestroyRaceAiTimer,
                 ShowRaceDetailsNow, HideRaceDetailsNow, ShowRaceDetailsIndx)

  // The only entry that starts a race: the card's join button.
  void GameplayRacingMaster_JoinRace();
  // The race of a template path below the series ("<boss>/<Type>_Racing_<n>"): its icon, or none.
  RaceIconProfile* FindRace(const std::string& path) const;
  // Joins a race as the map's pick and the join button do; false when the race is unknown or the
  // player cannot take it now.
  bool JoinRaceAt(const std::string& path);
  // The race-type component of the running race that the hand-over reaches.
  RaceTypeComponent* RunningRace() const;

  // The world's view.
  bool RaceZone(Car_ActionsTrigger& trigger, GameObject* zone, Contact contact) override;
  bool PickRace(GameObject* picked) override;
  bool RaiseMapIcons(GameObject* mapCamera) override;
  bool LowerMapIcons(GameObject* car) override;
  bool CarInRace(GameObject* car) const override;
  bool RaceCardLive() const override;
  bool DragGaugeLive() const override;
  void RespawnOnRaceLine() override;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void TakeSelection();
  void LoadRace();
  void SetupAiPlayer();
  void HandOver();
  void TearDownForReplay();
  void TearDownOnQuit();
  void ShowCard();
  void HideCard();
  void HoldPlayer();
  void ReleasePlayer();
  void GiveUpRace(const std::string& path);
  void Refuse(const std::string& text, const std::string& fill, bool hideCard);
  void CopySelection(RaceIconProfile& icon, bool fromStop);
  void ResetPlayerTrigger();
  static GameObject* MapPlayer();
  struct Raised {
    Ref<GameObject> icon;
    glm::vec3 localPosition{0.0f}, localScale{1.0f};
  };
  std::vector<Raised> raisedIcons_;
};

}  // namespace velmora
