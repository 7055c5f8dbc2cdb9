/*
 * Holds the six wallet numbers as one value, so that they are read, compared, copied and written
 * together. WalletFields builds it from any holder of the same field names and sets them back from
 * it.
 */
#pragma once

#include "engine/reflect/Record.h"

namespace velmora {

// The player data file.
struct PlayerData_Database {
  int Player_Golds = 0;
  int Player_Money = 0;
  int Player_XP_Points = 0;
  int CurrentPlayer_XP_Points = 0;
  int Player_Skills_Points = 0;
  int Player_Rank = 0;
  PlayerData_Database() = default;
  // All six arguments are int, so a swapped pair still compiles. Golds come before money: (5, 900,
  // 0, 0, 2, 1) is 5 golds, 900 money, 2 skills points and rank 1.
  PlayerData_Database(int golds, int money, int xp, int currentXp, int skillsPoints, int rank)
      : Player_Golds(golds), Player_Money(money), Player_XP_Points(xp), CurrentPlayer_XP_Points(currentXp),
        Player_Skills_Points(skillsPoints), Player_Rank(rank) {}
  bool operator==(const PlayerData_Database&) const = default;
  // No balance, count or rank read from a file is negative.
  void CheckRead(reflect::ReadContext& ctx) {
    reflect::AtLeast(ctx, "Player_Golds", Player_Golds, 0);
    reflect::AtLeast(ctx, "Player_Money", Player_Money, 0);
    reflect::AtLeast(ctx, "Player_XP_Points", Player_XP_Points, 0);
    reflect::AtLeast(ctx, "CurrentPlayer_XP_Points", CurrentPlayer_XP_Points, 0);
    reflect::AtLeast(ctx, "Player_Skills_Points", Player_Skills_Points, 0);
    reflect::AtLeast(ctx, "Player_Rank", Player_Rank, 0);
  }
  VELMORA_FIELDS(PlayerData_Database, Player_Golds, Player_Money, Player_XP_Points, CurrentPlayer_XP_Points,
                 Player_Skills_Points, Player_Rank)
};

}  // namespace velmora
