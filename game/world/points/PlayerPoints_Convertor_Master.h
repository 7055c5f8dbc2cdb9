#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Turns a finished run of in-drive points into the wallet's pending changes: XP one to one (times a
// bought points-multiplier first skill), money at one per 25 XP and skill points at one per 150,000
// XP, posted for the map's fold. Remainders are not carried to the next run.
class PlayerPoints_Convertor_Master : public Component {
 public:
  static constexpr float kCreditsFactor = 25.0f;
  static constexpr int kSkillsPointsFactor = 150000;
  static constexpr float kReleaseDelay = 0.15f, kResetDelay = 0.1f;

  static inline Ref<PlayerPoints_Convertor_Master> instance;

  float New_Points = 0.0f;
  float _XP_Points = 0.0f;
  int Current_XP_Points = 0;
  float _Credits = 0.0f;
  float _CreditsFactor = 0.0f;
  int _SkillsPoints = 0;
  int _SkillsPointsFactor = 0;
  bool Setup = false;
  bool Convert_XP_Points = false;
  bool setNewPlayerData = false;
  bool Reset_NewDataValuesNow = false;
  VELMORA_FIELDS(PlayerPoints_Convertor_Master, New_Points, _XP_Points, Current_XP_Points, _Credits, _SkillsPoints,
                 Setup, Convert_XP_Points, setNewPlayerData, Reset_NewDataValuesNow)

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void PPCM_Setup();
  void PPCM_Convert_XP_Points();
  void PPCM_SetNewPlayerData();
  void PPCM_ResetDataValues();
};

}  // namespace velmora
