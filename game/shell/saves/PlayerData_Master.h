/*
 * Declares a component that is stepped by flags and is also the WalletOwner that Wallet pays
 * through. Start and Update drive the private steps, which hand work on by raising one another's
 * flags. The WalletOwner methods can be called between those steps, and both sides share the
 * balance fields below, so a new step must leave them consistent when it ends.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Text.h"
#include "game/shell/saves/PlayerData_Database.h"
#include "game/shell/saves/WalletOwner.h"

namespace velmora {

// The home scene's owner of the player data file: reads it when the account folder is ready,
// folds the profile's pending changes into the wallet once and rewrites the file.
class PlayerData_Master : public Component, public WalletOwner {
 public:
  static inline Ref<PlayerData_Master> instance;

  std::string Player_Name;
  std::string Player_ID;
  // PlayerData_Check needs this flag together with PlayerProfile_Check and lowers both.
  bool UpdatePlayerData_Active = false;
  int Player_Golds = 0;
  int Player_Money = 0;
  int Player_XP_Points = 0;
  int CurrentPlayer_XP_Points = 0;
  int Player_Skills_Points = 0;
  int Player_Rank = 0;
  // Amounts in transit: PlayerData_Check fills them from the profile, and PlayerData_Update folds
  // and zeroes them.
  int Rewarded_Golds = 0;
  int Rewarded_Moeny = 0;
  int Rewarded_XP_Points = 0;
  int Rewarded_Skills_Points = 0;
  Ref<Text> PlayerMoneyText;
  Ref<Text> PlayerGoldsText;
  Ref<Text> PlayerSkillsPointsText;
  Ref<Text> Tutorial_PlayerMoneyText;
  Ref<Text> Tutorial_PlayerGoldsText;
  Ref<Text> Tutorial_PlayerSkillsPointsText;
  std::string PlayerData_Database_Path;
  std::string PlayerData_Database_EndPoint;
  bool SetupPathNow = false;
  bool Ready_To_Update_PlayerData = false;
  bool PlayerProfile_Check = false;
  bool PlayerData_UpdateNow = false;
  bool Save_PlayerDataNow = false;
  // The wallet text of the latest save, also used for the log line.
  std::string StorePlayer_Data;
  std::vector<std::string> PlayerData_DatabaseFiles;
  bool PlayerDataFileSearching = false;
  bool GetPlayerDataNow = false;
  // Inside this class the plain name means this string, so the record type has to be written with
  // its namespace.
  std::string PlayerData_Database;
  velmora::PlayerData_Database playerManager_Database;  // beside a text field of the same name
  bool ResetProfileDataNow = false;

  // The two text copies, the record and walletRead_ are not listed here.
  VELMORA_FIELDS(PlayerData_Master, Player_Name, Player_ID, UpdatePlayerData_Active, Player_Golds, Player_Money,
                 Player_XP_Points, CurrentPlayer_XP_Points, Player_Skills_Points, Player_Rank, Rewarded_Golds,
                 Rewarded_Moeny, Rewarded_XP_Points, Rewarded_Skills_Points, PlayerMoneyText, PlayerGoldsText,
                 PlayerSkillsPointsText, Tutorial_PlayerMoneyText, Tutorial_PlayerGoldsText,
                 Tutorial_PlayerSkillsPointsText, PlayerData_Database_Path, PlayerData_Database_EndPoint,
                 SetupPathNow, Ready_To_Update_PlayerData, PlayerProfile_Check, PlayerData_UpdateNow,
                 Save_PlayerDataNow, PlayerData_DatabaseFiles, PlayerDataFileSearching, GetPlayerDataNow,
                 ResetProfileDataNow)

  void Awake() override;
  void Start() override;
  void Update() override;

  // The path is needed as well, because FilePath builds the file's name from it.
  bool isWalletRead() const override { return walletRead_ && !PlayerData_Database_Path.empty(); }
  velmora::PlayerData_Database StoredWallet() const override;
  bool FoldNow(const WalletDelta& plain, const std::vector<SaveJournal::Entry>& goods) override;

 private:
  void PlayerData_Path_Folders();
  void PlayerData_Setup();
  void PlayerData_Check();
  void PlayerData_Update();
  void PlayerData_SaveData();
  void PlayerData_RetriveData();
  void ResetProfileData();
  void Trigger_Ready_To_Update_PlayerData();
  // The wallet as the rest of the home scene shows it: profile, accounts, rank and labels.
  void ShowWallet();
  std::string FilePath() const;

  // Raised when the folder is created or its search has been handled, and not lowered again by
  // this class; until then Wallet refuses purchases and reports nothing to spend.
  bool walletRead_ = false;
};

}  // namespace velmora
