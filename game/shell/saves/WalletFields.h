#pragma once
#include "game/shell/saves/PlayerData_Database.h"

namespace velmora {

// The wallet's six fields, which the player data record, the profile and the home's owner of the
// player data file each hold under the same names (scripts and scenes name them there): read as
// the record and written back in this one place.
class WalletFields {
 public:
  template <class Holder>
  static PlayerData_Database Of(const Holder& h) {
    return PlayerData_Database(h.Player_Golds, h.Player_Money, h.Player_XP_Points, h.CurrentPlayer_XP_Points,
                               h.Player_Skills_Points, h.Player_Rank);
  }

  template <class Holder>
  static void Set(Holder& h, const PlayerData_Database& wallet) {
    h.Player_Golds = wallet.Player_Golds;
    h.Player_Money = wallet.Player_Money;
    h.Player_XP_Points = wallet.Player_XP_Points;
    h.CurrentPlayer_XP_Points = wallet.CurrentPlayer_XP_Points;
    h.Player_Skills_Points = wallet.Player_Skills_Points;
    h.Player_Rank = wallet.Player_Rank;
  }
};

}  // namespace velmora
