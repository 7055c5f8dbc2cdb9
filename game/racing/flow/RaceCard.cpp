/*
 * Stateless rules that the race card asks for: Check gives a verdict on a car, MessageKey turns
 * that verdict into a text key, and the others supply the card's names, sprite and numbers.
 * Unknown levels and sprites come back as "" or -1, so callers must test for them.
 */
#include "game/racing/flow/RaceCard.h"

#include "engine/text/NumberFormat.h"
#include "game/shell/ui/AmountText.h"

namespace velmora {

RaceCard::Verdict RaceCard::Check(int carClass, bool driftCar, const RacingTypesProfile& race) {
  // Class is tested before build, so a car failing both reports the class: class 2 without a drift
  // build in a class 3 drift race gives ClassTooLow.
  if (carClass < race.CarDifficultyLvl) return Verdict::ClassTooLow;
  const bool driftRace = race.racingTypes == RacingTypesProfile::RacingTypes::Drift;
  if (driftRace && !driftCar) return Verdict::NeedsDriftBuild;
  if (!driftRace && driftCar) return Verdict::NeedsOtherBuild;
  return Verdict::Accepted;
}

const char* RaceCard::MessageKey(Verdict v) {
  switch (v) {
    case Verdict::ClassTooLow: return kClassKey;
    case Verdict::NeedsDriftBuild: return kDriftBuildKey;
    case Verdict::NeedsOtherBuild: return kOtherBuildKey;
    case Verdict::Accepted: break;
  }
  return "";
}

std::string RaceCard::ClassName(const std::vector<std::string>& guide, int level) {
  // With five entries, level 5 reads index 4, while 0 and 6 give "".
  return level >= 1 && level <= static_cast<int>(guide.size()) ? guide[static_cast<size_t>(level - 1)] : std::string();
}

std::string RaceCard::HeaderName(const RacingTypesProfile& race, bool king) {
  return king ? kKingHeader : RacingTypesProfile::TypeName(race.racingTypes);
}

int RaceCard::SpriteIndex(const std::vector<std::string>& sprites, std::string_view name) {
  for (size_t i = 0; i < sprites.size(); ++i) {
    std::string_view s = sprites[i];
    const size_t slash = s.rfind('/');
    // "a/b/King" is compared as "King", so a name that itself contains a slash never matches.
    if (slash != std::string_view::npos) s.remove_prefix(slash + 1);
    if (s == name) return static_cast<int>(i);
  }
  return -1;
}

std::string RaceCard::DistanceText(float km) { return NumberFormat::Format(static_cast<double>(km), "0.0") + " Km"; }
std::string RaceCard::LevelText(float level) { return NumberFormat::Format(static_cast<double>(level), "0.##"); }

}  // namespace velmora
