#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "game/shell/saves/WalletDelta.h"

namespace velmora {

// The live player, kept across scene loads: identity, wallet and the pending changes that the
// scene's owner of the player data file folds into the wallet once.
class PlayerDataProfile : public Component {
 public:
  static inline Ref<PlayerDataProfile> instance;

  bool isSignedinWith_Google = false;
  bool isSignedinWith_Apple = false;
  bool isSignedinWith_Account = false;
  std::string Player_Name;
  std::string Player_ID;
  int Player_Golds = 0;
  int Player_Money = 0;
  int Player_XP_Points = 0;
  int CurrentPlayer_XP_Points = 0;
  int Player_Skills_Points = 0;
  int Player_Rank = 0;
  int Rewarded_Golds = 0;
  int Rewarded_Money = 0;
  int Rewarded_XP_Points = 0;
  int Rewarded_Skills_Points = 0;
  bool Cut_PlayerNewRewardsOnly = false;
  bool CheckNewPlayer_Data = false;
  bool Check_Get_Player_OnGameplay = false;
  bool is_OnIntroGameplay = false;
  bool is_IntroGameplayComplete = false;
  bool is_OnMultiplayerGameplay = false;
  bool is_OnMultiplayerGameplayCheck = false;

  VELMORA_FIELDS(PlayerDataProfile, isSignedinWith_Google, isSignedinWith_Apple, isSignedinWith_Account, Player_Name,
                 Player_ID, Player_Golds, Player_Money, Player_XP_Points, CurrentPlayer_XP_Points,
                 Player_Skills_Points, Player_Rank, Rewarded_Golds, Rewarded_Money, Rewarded_XP_Points,
                 Rewarded_Skills_Points, Cut_PlayerNewRewardsOnly, CheckNewPlayer_Data, Check_Get_Player_OnGameplay,
                 is_OnIntroGameplay, is_IntroGameplayComplete, is_OnMultiplayerGameplay,
                 is_OnMultiplayerGameplayCheck)

  void Awake() override;

  // The six stored values of the wallet, and their replacement.
  PlayerData_Database Wallet() const;
  void SetWallet(const PlayerData_Database& wallet);
  // The four pending changes, and their clearing.
  WalletDelta Pending() const { return {Rewarded_Golds, Rewarded_Money, Rewarded_XP_Points, Rewarded_Skills_Points}; }
  void ClearPending() { Rewarded_Golds = Rewarded_Money = Rewarded_XP_Points = Rewarded_Skills_Points = 0; }
};

}  // namespace velmora
