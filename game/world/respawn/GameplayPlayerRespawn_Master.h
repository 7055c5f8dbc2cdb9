#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class RespawnPoints_Ref;

// Puts the player's car back on the road behind a black screen: on the respawn button, and at
// once when the car crosses into a map-border zone.
class GameplayPlayerRespawn_Master : public Component {
 public:
  static inline Ref<GameplayPlayerRespawn_Master> instance;

  Ref<GameObject> Player;
  std::vector<Ref<RespawnPoints_Ref>> respawnPoints_Refs;
  Ref<GameObject> activeRespawnPoint;
  int RespawnPointsChecked = 0;
  float baseSearchDistance = 150.0f;
  float searchDistance = 150.0f;
  bool Setup = false;
  bool Find_Closest_SpwanPointNow = false;
  bool CheckSearchingNow = false;
  bool ReSpwanPlayerNow = false;
  bool ResetPlayer_ControlsNow = false;
  bool isCrossBoarderWarning = false;
  int CrossBoarderWarningIndx = 0;

  VELMORA_FIELDS(GameplayPlayerRespawn_Master, baseSearchDistance, searchDistance, Setup, Find_Closest_SpwanPointNow,
                 CheckSearchingNow, ReSpwanPlayerNow, ResetPlayer_ControlsNow, isCrossBoarderWarning,
                 CrossBoarderWarningIndx)

  void GPPRM_Find_Closest_SpwanPointGo();
  VELMORA_ACTIONS(GameplayPlayerRespawn_Master, GPPRM_Find_Closest_SpwanPointGo)

  void Awake() override;
  void Start() override;
  void Update() override;

  // The nearest point within the radius of the car, or none.
  RespawnPoints_Ref* NearestWithin(const glm::vec3& car, float radius) const;

 private:
  void GPPRM_Setup();
  void GPPRM_Find_Closest_SpwanPoint();
  void GPPRM_PlayerCrossBoarderWarning();
  void SearchPass();
  void WidenSearch();
  void FreezeOnBlack();
  void ResetPlayerControls();

  void Trigger_ReSpwanPlayer(float seconds);
  void Trigger_RemoveKinematic(float seconds);
  void Trigger_FadeOut(float seconds);

  bool warnedNoPoints_ = false;
};

}  // namespace velmora
