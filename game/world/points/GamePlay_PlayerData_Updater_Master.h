#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/saves/WalletOwner.h"

namespace velmora {

class Car_Skills;

// The open map's one owner of the player data file: reads the stored wallet into the live profile
// once the account's folders are known, folds every pending change posted on the map (points, race
// results, the station, lessons) into the wallet with the car's first skill as reward multiplier,
// rewrites the file and shows money, gold and rank on the map's labels. Race results and every
// other map-scene reward reach it through Wallet::Post; purchases through Wallet::Pay.
class GamePlay_PlayerData_Updater_Master : public Component, public WalletOwner {
 public:
  static inline Ref<GamePlay_PlayerData_Updater_Master> instance;

  Ref<Text> VisualData_PlayerMoney, VisualData_PlayerGolds, VisualData_PlayerRank;
  Ref<Image> VisualData_PlayerRankBar;
  Ref<Text> Tutorial_VisualData_PlayerMoney, Tutorial_VisualData_PlayerGolds, Tutorial_VisualData_PlayerRank;
  Ref<Image> Tutorial_VisualData_PlayerRankBar;
  Ref<Text> PlayerMoney, Tutorial_PlayerMoney;
  int Player_Golds = 0, Player_Money = 0, Player_XP_Points = 0, Player_Skills_Points = 0, Player_Rank = 0;
  int Rewarded_Golds = 0, Rewarded_Moeny = 0, Rewarded_XP_Points = 0, Rewarded_Skills_Points = 0;
  std::string PlayerData_Database_Path, PlayerData_Database_EndPoint;
  bool Save_PlayerDataNow = false;
  std::string StorePlayer_Data;

  VELMORA_FIELDS(GamePlay_PlayerData_Updater_Master, VisualData_PlayerMoney, VisualData_PlayerGolds,
                 VisualData_PlayerRank, VisualData_PlayerRankBar, Tutorial_VisualData_PlayerMoney,
                 Tutorial_VisualData_PlayerGolds, Tutorial_VisualData_PlayerRank, Tutorial_VisualData_PlayerRankBar,
                 PlayerMoney, Tutorial_PlayerMoney, Save_PlayerDataNow)

  void Awake() override;
  void Start() override;
  void Update() override;

  bool isWalletRead() const override { return walletRead_; }
  PlayerData_Database StoredWallet() const override;
  bool FoldNow(const WalletDelta& plain, const std::vector<SaveJournal::Entry>& goods) override;

 private:
  void GPPDUM_ReadStoredWallet();
  void GPPDUM_Get_SaveNewPlayerData();
  // The profile's pending changes into its wallet, as the map folds them; false with nothing pending.
  bool Fold();
  void GPPDUM_ShowPlayerData();
  std::string FilePath() const;
  // The skills of the map's player car, or none without a car.
  Car_Skills* PlayerSkills() const;

  bool walletRead_ = false;
};

}  // namespace velmora
