/*
 * Pairs a series name with its bosses' rows, the form in which ChallengeSeries_Racing writes and
 * reads its progress.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Record.h"
#include "game/racing/series/ChallengeSeries_Racing_Profile.h"

namespace velmora {

// One challenge-series file.
struct ChallengeSeries_Racing_Data {
  std::string challengeSeriesName;
  std::vector<ChallengeSeries_Racing_Profile> challengeSeries_Racing_Profiles;
  ChallengeSeries_Racing_Data() = default;
  // Both arguments are taken by value and moved in, so a caller that passes its own list keeps it
  // unchanged.
  ChallengeSeries_Racing_Data(std::string seriesName, std::vector<ChallengeSeries_Racing_Profile> profiles)
      : challengeSeriesName(std::move(seriesName)), challengeSeries_Racing_Profiles(std::move(profiles)) {}
  bool operator==(const ChallengeSeries_Racing_Data&) const = default;
  VELMORA_FIELDS(ChallengeSeries_Racing_Data, challengeSeriesName, challengeSeries_Racing_Profiles)
};

}  // namespace velmora
