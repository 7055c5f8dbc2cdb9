/*
 * Looks up the words of a class's skill list in fixed tables and writes their positions as the
 * numbers of a skill component. Problems and Component share one lookup, which answers -1 for an
 * unknown word. Component writes that -1 without complaint, so a list has to pass Problems first.
 */
#include "tools/cargen/SkillList.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/reflect/Fields.h"

namespace velmora {

namespace {

// The kinds, wording and names in the order of their saved values.
constexpr std::array<std::string_view, 14> kKinds = {
    "Drifting",    "Airborne", "CloseCalls",     "Wreckage",    "TopSpeed",       "HighSpeed",       "Credits",
    "XPPoints",    "LocationPoints", "RaceCredits", "RaceXPPoints", "InstantCredits", "InstantXPPoints",
    "NewPointsMultiplier"};
constexpr std::array<std::string_view, 5> kWords = {"None", "Mastery", "Rewards", "Extra", "Multiplier"};
constexpr std::array<std::string_view, 10> kNames = {"Drift",   "Airborne", "CloseCalls", "Wreckage",
                                                     "TopSpeed", "HighSpeed", "Credits",   "XP",
                                                     "LocationPoints", "NewPointsMultiplier"};
// Only membership is asked of this table, so its order carries no meaning, unlike that of the
// three above.
constexpr std::array<std::string_view, 5> kRewardMultipliers = {"Credits", "XPPoints", "RaceCredits", "RaceXPPoints",
                                                                "NewPointsMultiplier"};

// The match is exact, case included: "Extra" among kWords gives 3, "extra" gives -1.
template <size_t N>
int IndexOf(const std::array<std::string_view, N>& names, const std::string& name) {
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

bool Instant(const std::string& kind) { return kind == "InstantCredits" || kind == "InstantXPPoints"; }

}  // namespace

std::vector<std::string> SkillList::Problems() const {
  std::vector<std::string> out;
  const std::string who = "skills of class " + Class + ": ";
  // The bounds are spelled out again in the message, so a change of kFewest or kMost has to reach
  // the text too. The checks go on after a fault, to report everything in one run.
  if (Skills.size() < kFewest || Skills.size() > kMost)
    out.push_back(who + std::to_string(Skills.size()) + " skills, not 5 to 9");
  for (size_t i = 0; i < Skills.size(); ++i) {
    const SkillSpec& s = Skills[i];
    const std::string at = who + "skill " + std::to_string(i) + " ";
    if (IndexOf(kKinds, s.Kind) < 0) out.push_back(at + "has no kind \"" + s.Kind + "\"");
    if (IndexOf(kWords, s.Before) < 0 || IndexOf(kWords, s.After) < 0) out.push_back(at + "has a word that is none");
    if (IndexOf(kNames, s.Name) < 0) out.push_back(at + "has no name \"" + s.Name + "\"");
    if (s.Before == "None" && s.After == "None") out.push_back(at + "has neither a word before nor after its name");
    // A multiplier is taken whole where it multiplies a reward; below 1 it would take points away.
    if (Instant(s.Kind) ? s.Points < 1.0f : s.Points < 1.5f) out.push_back(at + "pays too little");
  }
  // An empty list has no Skills[0] to look at; the size check has already reported it.
  if (!Skills.empty() && IndexOf(kRewardMultipliers, Skills[0].Kind) < 0)
    out.push_back(who + "the first skill is no reward multiplier, so none of the list's would ever count");
  for (size_t i = 1; i < Skills.size(); ++i)
    if (IndexOf(kRewardMultipliers, Skills[i].Kind) >= 0)
      out.push_back(who + "skill " + std::to_string(i) + " is a reward multiplier, which counts only as the first");
  return out;
}

reflect::Json SkillList::Component() const {
  reflect::Json list = reflect::Json::array();
  for (size_t i = 0; i < Skills.size(); ++i) {
    const SkillSpec& s = Skills[i];
    // Kind and Name are looked up in different tables, so one word can give two numbers:
    // "NewPointsMultiplier" is 13 as a kind and 9 as a name. The prices run 1, 3, 5 and so on,
    // which makes a full list of nine cost 81 points.
    list.push_back({{"SkillName", IndexOf(kKinds, s.Kind)},
                    {"StaticSkillsTypeBefore", IndexOf(kWords, s.Before)},
                    {"StaticSkillsNames", IndexOf(kNames, s.Name)},
                    {"StaticSkillsTypeAfter", IndexOf(kWords, s.After)},
                    {"SkillPoints", reflect::ShortestDouble(s.Points)},
                    {"SkillPrice", static_cast<int>(2 * i + 1)}});
  }
  // The detector waits off for the switchboard.
  return reflect::Json{{"type", "Car_Skills"}, {"enabled", false}, {"Skills", list}};
}

}  // namespace velmora
