#pragma once
#include <string_view>
#include <vector>

#include "engine/reflect/Record.h"
#include "game/racing/records/Race_Ai_Cars_Profile.h"

namespace velmora {

// The opponents of a race: their rank band (an icon on the race card), the car level the race is
// meant for (also the corner speeds of the AI) and the AI car groups.
struct Racing_CarsRank_Profile {
  enum class CarRank_Stages { Rank_100_300, Rank_300_500, Rank_500_700, Rank_700_900, Rank_900_999 };

  CarRank_Stages carRank_Stage = CarRank_Stages::Rank_100_300;
  int RecommendedRank = 0;
  std::vector<Race_Ai_Cars_Profile> Race_Ai_Cars;
  VELMORA_FIELDS(Racing_CarsRank_Profile, carRank_Stage, RecommendedRank, Race_Ai_Cars)
  void CheckRead(reflect::ReadContext& ctx) { reflect::Clamp(ctx, "RecommendedRank", RecommendedRank, 0, 1000); }

  // The value name, as sprites and cards name the band.
  static const char* StageName(CarRank_Stages s);
  static bool StageFromName(std::string_view name, CarRank_Stages& out);
};

}  // namespace velmora

namespace velmora::reflect {
template <>
struct EnumLast<Racing_CarsRank_Profile::CarRank_Stages> {
  static constexpr auto last = Racing_CarsRank_Profile::CarRank_Stages::Rank_900_999;
};
}  // namespace velmora::reflect
