#include "game/shell/saves/PlayerDataProfile.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace velmora {

VELMORA_COMPONENT(PlayerDataProfile);

void PlayerDataProfile::Awake() {
  if (instance) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
}

PlayerData_Database PlayerDataProfile::Wallet() const {
  return PlayerData_Database(Player_Golds, Player_Money, Player_XP_Points, CurrentPlayer_XP_Points,
                             Player_Skills_Points, Player_Rank);
}

void PlayerDataProfile::SetWallet(const PlayerData_Database& wallet) {
  Player_Golds = wallet.Player_Golds;
  Player_Money = wallet.Player_Money;
  Player_XP_Points = wallet.Player_XP_Points;
  CurrentPlayer_XP_Points = wallet.CurrentPlayer_XP_Points;
  Player_Skills_Points = wallet.Player_Skills_Points;
  Player_Rank = wallet.Player_Rank;
}

}  // namespace velmora
