/*
 * Expands a rank curve into the table document and checks its numbers beforehand. Both jobs use
 * one threshold formula, so the check judges the very value the table writes. Problems belongs
 * before Table, which casts, divides and loops without looking at the fields again.
 */
#include "tools/cargen/RankCurve.h"

#include <climits>
#include <cmath>

#include "engine/reflect/Fields.h"

namespace velmora {

namespace {
// With FirstRankXp 1500 and Exponent 2, i = 2 gives 1500 x 9 = 13500, and the half rounds up to
// 14000.
double Threshold(const RankCurve& c, int i) {
  return std::round(c.FirstRankXp * std::pow(static_cast<double>(i + 1), static_cast<double>(c.Exponent)) / 1000.0) *
         1000.0;
}
}  // namespace

std::vector<std::string> RankCurve::Problems() const {
  std::vector<std::string> out;
  if (Count < 2) out.push_back("ranks: fewer than two");
  if (FirstRankXp < 1000 || Exponent < 1.0f) out.push_back("ranks: the XP must rise from at least 1000 by a power of 1 or more");
  // The thresholds never fall once the line above holds, so the last one stands for all.
  if (Count >= 2 && Threshold(*this, Count - 1) > INT_MAX) out.push_back("ranks: the last threshold leaves the int range");
  if (MoneyBase < 0 || MoneyStep < 0 || SkillPoints < 0 || GoldEvery < 1 || CrownEvery < 1)
    out.push_back("ranks: rewards can't be negative and the gold and crown steps are 1 or more");
  return out;
}

reflect::Json RankCurve::Table() const {
  reflect::Json ranks = reflect::Json::array(), crowns = reflect::Json::array();
  for (int i = 0; i < Count; ++i)
    ranks.push_back({{"RankRequiredPoints", static_cast<int>(Threshold(*this, i))},
                     {"RankMoneyReward", MoneyBase + MoneyStep * i},
                     {"RankGoldsReward", (i + 1) % GoldEvery == 0 ? 1 : 0},
                     {"RankSkillPointsReward", SkillPoints}});
  // A CrownEvery of 5 puts crowns 0, 1, 2 at ranks 0, 5, 10; 0 would never end.
  for (int i = 0; i < Count; i += CrownEvery)
    crowns.push_back({{"NewRankCrownIcon", "Ranks/Crown_" + std::to_string(i / CrownEvery)}, {"RequiredRank", i}});
  return {{"RankProfiles", ranks}, {"RankCrownProfiles", crowns}};
}

}  // namespace velmora
