#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/racing/records/RacingTypesProfile.h"

namespace velmora {

// The race card's rules: which car may take a race, and how the card names and numbers it.
class RaceCard {
 public:
  enum class Verdict { Accepted, ClassTooLow, NeedsDriftBuild, NeedsOtherBuild };
  static constexpr const char* kClassKey = "Race_MinimumClass";
  static constexpr const char* kDriftBuildKey = "Race_NeedDriftBuild";
  static constexpr const char* kOtherBuildKey = "Race_NeedOtherBuild";
  static constexpr const char* kKingHeader = "King";

  // A car of at least the race's class; a drift race needs a drift build, every other race a car
  // without one.
  static Verdict Check(int carClass, bool driftCar, const RacingTypesProfile& race);
  static const char* MessageKey(Verdict v);
  // The class a level names in the guide (level 1 the first entry); "" outside it.
  static std::string ClassName(const std::vector<std::string>& guide, int level);
  // The header sprite's name: "King" for a king race, else the race's type name.
  static std::string HeaderName(const RacingTypesProfile& race, bool king);
  // The first sprite whose name (its last path part) is the one asked for; -1 for none.
  static int SpriteIndex(const std::vector<std::string>& sprites, std::string_view name);
  // The distance with one decimal and " Km"; a car level with no fixed decimals.
  static std::string DistanceText(float km);
  static std::string LevelText(float level);
};

}  // namespace velmora
