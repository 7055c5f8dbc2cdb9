#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class RaceIconProfile;

// One boss's race stages: stage A always stands, B once A is all won, C once B is, and when all
// three are won only the king race stands. It writes the icons' captions and pictures, hands the
// icons of the current stage to the minimap's race indicators and shows the stage's objective.
class BillboardsEditor : public Component {
 public:
  static constexpr float kBusySeconds = 2.5f;

  int RacingContainerInChallengeSeries_Indx = 0;
  std::vector<Ref<RaceIconProfile>> RaceIconProfiles;
  std::vector<Ref<GameObject>> Races_Stage_A, Races_Stage_B, Races_Stage_C;
  Ref<GameObject> Races_Stage_King;
  int Races_Stage_A_CompletedRaces = 0, Races_Stage_B_CompletedRaces = 0, Races_Stage_C_CompletedRaces = 0;
  bool is_RacesStage_A_Completed = false, is_RacesStage_B_Completed = false, is_RacesStage_C_Completed = false;
  bool is_RacesStage_King_Completed = false;
  std::string ObjectiveMessage;  // a language-table key
  std::string ObjectiveFill;     // in place of its "{0}"
  std::string billboardSprite;
  bool setupRacesProfilesNow = false;
  bool getRacesProfilesNow = false;
  bool isGetRacesProfilesBusy = false;
  bool setRaceBillboardNow = false;
  bool clear_RacesStages = false;
  int clear_RacesStages_Indx = 0;
  bool clear_RacesStages_OnComplete = false;
  bool check_RacesStage_A_Now = false, check_RacesStage_B_Now = false, check_RacesStage_C_Now = false;
  bool check_RacesStage_King_Now = false;
  bool setup_RacesStage_A_RacesIcon_Now = false, setup_RacesStage_B_RacesIcon_Now = false,
       setup_RacesStage_C_RacesIcon_Now = false;
  bool SetRaces_Stage_ObjectiveNow = false;
  VELMORA_FIELDS(BillboardsEditor, RacingContainerInChallengeSeries_Indx, Races_Stage_A, Races_Stage_B, Races_Stage_C,
                 Races_Stage_King, getRacesProfilesNow, clear_RacesStages_OnComplete)

  void Start() override;
  void Update() override;

  // The caption and picture name of an icon: "Grand Race" and "King" for a king race, else the
  // type's name with " Race", and the type's name (with "_Completed" once won).
  static std::string Caption(const RaceIconProfile& icon);
  static std::string SpriteName(const RaceIconProfile& icon);

 private:
  void Set_RaceBillboard();
  void Set_Races_Stage_Objective();
  void SetupRacesProfiles();
  void GetRacesProfiles();
  void SetRaceBillboards();
  void ClearRacesStages();
  void CheckStageA();
  void CheckStageB();
  void CheckStageC();
  void SetupStageIcons(const std::vector<Ref<GameObject>>& stage);
  void CheckKing();
  void CloseOnComplete();
  void MinimapIconsHome();
  void EmptyMinimapLists();
  void Objective(const char* key, int done, size_t of);
};

}  // namespace velmora
