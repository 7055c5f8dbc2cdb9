#pragma once
#include <string_view>

#include "engine/reflect/Record.h"
#include "game/racing/records/Racing_CarsRank_Profile.h"
#include "game/racing/records/RacingTypes_Circuits_KnockoutProfile.h"
#include "game/racing/records/RacingTypes_DriftProfile.h"
#include "game/racing/records/RacingTypes_TimeAttackProfile.h"

namespace velmora {

// The definition of one race. Documents give every holder its own copy; at run time holders
// share one record (std::shared_ptr), so a reward lowered through one is seen by all of them.
// The is…Profile flags gate nothing: a race uses the sub-record of its type.
struct RacingTypesProfile {
  enum class RacingCategories { Story, QucikRaces };
  enum class RacingTypes { Sprint, Drag, Drift, Circuits, Knockout, TimeAttack, SpeedTrap, Checkpoints };
  static constexpr int kTypeCount = 8;

  RacingCategories racingCategories = RacingCategories::Story;
  RacingTypes racingTypes = RacingTypes::Sprint;
  Racing_CarsRank_Profile racing_CarsRank_Profile;
  int RaceIndx = 0;
  int CarDifficultyLvl = 0;
  int CarDifficultyLvl_Stage = 0;
  int RaceReward_Money = 0;
  int RaceReward_Golds = 0;
  int RaceReward_XP_Points = 0;
  float Distance = 0;
  bool isTimeAttackProfile = false;
  RacingTypes_TimeAttackProfile TimeAttackProfile;
  bool isDriftProfile = false;
  RacingTypes_DriftProfile DriftProfile;
  bool isCircuits_KnockoutProfile = false;
  RacingTypes_Circuits_KnockoutProfile Circuits_KnockoutProfile;
  VELMORA_FIELDS(RacingTypesProfile, racingCategories, racingTypes, racing_CarsRank_Profile, RaceIndx, CarDifficultyLvl,
                 CarDifficultyLvl_Stage, RaceReward_Money, RaceReward_Golds, RaceReward_XP_Points, Distance,
                 isTimeAttackProfile, TimeAttackProfile, isDriftProfile, DriftProfile, isCircuits_KnockoutProfile,
                 Circuits_KnockoutProfile)
  void CheckRead(reflect::ReadContext& ctx);

  // The value names, as template paths, sprites and the selection spell them ("QucikRaces" so).
  static const char* CategoryName(RacingCategories c);
  static const char* TypeName(RacingTypes t);
  static bool CategoryFromName(std::string_view name, RacingCategories& out);
  static bool TypeFromName(std::string_view name, RacingTypes& out);
  // Lap races run on closed routes.
  static bool IsLapRace(RacingTypes t) { return t == RacingTypes::Circuits || t == RacingTypes::Knockout; }

  // "Races/" + category + "/" + series + "/" + boss + "/" + type + "_Racing_" + index.
  std::string TemplatePath(std::string_view series, std::string_view boss) const;
};

}  // namespace velmora

namespace velmora::reflect {
template <>
struct EnumLast<RacingTypesProfile::RacingCategories> {
  static constexpr auto last = RacingTypesProfile::RacingCategories::QucikRaces;
};
template <>
struct EnumLast<RacingTypesProfile::RacingTypes> {
  static constexpr auto last = RacingTypesProfile::RacingTypes::Checkpoints;
};
}  // namespace velmora::reflect
