#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// The player's ranks as a curve: rank i is completed at FirstRankXp x (i + 1)^Exponent cumulative XP
// (rounded to a thousand) and pays MoneyBase + MoneyStep x i money, SkillPoints skill points, one
// gold every GoldEvery ranks; a new crown shows every CrownEvery ranks.
struct RankCurve {
  static constexpr const char* kPath = "Tables/Ranks.json";

  int Count = 0;
  int FirstRankXp = 0;
  float Exponent = 0;
  int MoneyBase = 0, MoneyStep = 0;
  int SkillPoints = 0;
  int GoldEvery = 0;
  int CrownEvery = 0;
  VELMORA_FIELDS(RankCurve, Count, FirstRankXp, Exponent, MoneyBase, MoneyStep, SkillPoints, GoldEvery, CrownEvery)

  std::vector<std::string> Problems() const;
  // The rank table document the home scene's rank reads.
  reflect::Json Table() const;
};

}  // namespace velmora
