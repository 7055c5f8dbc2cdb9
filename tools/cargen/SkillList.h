#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// One skill of a class's list as the roster names it; its price follows from its place in the list.
struct SkillSpec {
  std::string Kind;                   // the skill kind, "Drifting" … "NewPointsMultiplier"
  std::string Before, Name, After;    // the card's words: "Mastery" / "Drift" / "None" …
  float Points = 0;                   // what it multiplies by, or pays once for an instant kind
  VELMORA_FIELDS(SkillSpec, Kind, Before, Name, After, Points)
};

// The skills the cars of one dealer class can buy, in the order they are bought.
struct SkillList {
  static constexpr size_t kFewest = 5, kMost = 9;

  std::string Class;
  std::vector<SkillSpec> Skills;
  VELMORA_FIELDS(SkillList, Class, Skills)

  // Empty when every skill can be bought and can pay; else one line per fault. Only the first skill's
  // reward multiplier ever counts, so a list starts with one.
  std::vector<std::string> Problems() const;
  // The car's skill component with the list: skill i costs 2i + 1 skill points.
  reflect::Json Component() const;
};

}  // namespace velmora
