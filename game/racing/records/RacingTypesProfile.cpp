/*
 * Turns race categories, types and rank bands into their names and back, bounds the numbers read
 * for a race and builds the path of its template. The name tables are shared by both directions
 * and by TemplatePath, so a spelling changed here changes the paths too.
 */
#include "game/racing/records/RacingTypesProfile.h"

#include <array>
#include <string>

namespace velmora {

namespace {

// Entries stand in the order of their enumerators, since the enum value is the index; a reordered
// enum needs its table reordered with it.
constexpr std::array<const char*, 2> kCategories = {"Story", "QucikRaces"};
constexpr std::array<const char*, RacingTypesProfile::kTypeCount> kTypes = {
    "Sprint", "Drag", "Drift", "Circuits", "Knockout", "TimeAttack", "SpeedTrap", "Checkpoints"};
constexpr std::array<const char*, 5> kStages = {"Rank_100_300", "Rank_300_500", "Rank_500_700", "Rank_700_900",
                                                "Rank_900_999"};

// Compares whole names, case included, and casts the matching index: "Drift" is entry 2 of kTypes
// and so becomes RacingTypes::Drift. An unknown name returns false and leaves out untouched.
template <class E, size_t N>
bool FromName(const std::array<const char*, N>& names, std::string_view name, E& out) {
  for (size_t i = 0; i < N; ++i)
    if (name == names[i]) {
      out = static_cast<E>(i);
      return true;
    }
  return false;
}

}  // namespace

void RacingTypesProfile::CheckRead(reflect::ReadContext& ctx) {
  reflect::AtLeast(ctx, "RaceIndx", RaceIndx, 0);
  reflect::Clamp(ctx, "CarDifficultyLvl", CarDifficultyLvl, 0, 4);
  reflect::AtLeast(ctx, "CarDifficultyLvl_Stage", CarDifficultyLvl_Stage, 0);
  reflect::AtLeast(ctx, "RaceReward_Money", RaceReward_Money, 0);
  reflect::AtLeast(ctx, "RaceReward_Golds", RaceReward_Golds, 0);
  reflect::AtLeast(ctx, "RaceReward_XP_Points", RaceReward_XP_Points, 0);
  reflect::Clamp(ctx, "Distance", Distance, 0.0f, 1000.0f);
}

const char* RacingTypesProfile::CategoryName(RacingCategories c) { return kCategories[static_cast<size_t>(c)]; }
const char* RacingTypesProfile::TypeName(RacingTypes t) { return kTypes[static_cast<size_t>(t)]; }
bool RacingTypesProfile::CategoryFromName(std::string_view name, RacingCategories& out) {
  return FromName(kCategories, name, out);
}
bool RacingTypesProfile::TypeFromName(std::string_view name, RacingTypes& out) { return FromName(kTypes, name, out); }

const char* Racing_CarsRank_Profile::StageName(CarRank_Stages s) { return kStages[static_cast<size_t>(s)]; }
bool Racing_CarsRank_Profile::StageFromName(std::string_view name, CarRank_Stages& out) {
  return FromName(kStages, name, out);
}

// For a Story sprint with RaceIndx 3, series "A" and boss "B" this gives
// "Races/Story/A/B/Sprint_Racing_3". Series and boss go in as passed.
std::string RacingTypesProfile::TemplatePath(std::string_view series, std::string_view boss) const {
  std::string p = "Races/";
  p.append(CategoryName(racingCategories)).append("/").append(series).append("/").append(boss).append("/");
  return p.append(TypeName(racingTypes)).append("_Racing_").append(std::to_string(RaceIndx));
}

}  // namespace velmora
