#pragma once

namespace velmora {

// The kinds, names and types of a car's skills; saved as their integer values.
enum class StaticSkills {
  Drifting = 0,
  Airborne = 1,
  CloseCalls = 2,
  Wreckage = 3,
  TopSpeed = 4,
  HighSpeed = 5,
  Credits = 6,
  XPPoints = 7,
  LocationPoints = 8,
  RaceCredits = 9,
  RaceXPPoints = 10,
  InstantCredits = 11,
  InstantXPPoints = 12,
  NewPointsMultiplier = 13,
};

enum class StaticSkillsNames {
  Drift = 0,
  Airborne = 1,
  CloseCalls = 2,
  Wreckage = 3,
  TopSpeed = 4,
  HighSpeed = 5,
  Credits = 6,
  XP = 7,
  LocationPoints = 8,
  NewPointsMultiplier = 9,
};

enum class StaticSkillsTypeBefore { None = 0, Mastery = 1, Rewards = 2, Extra = 3, Multiplier = 4 };
enum class StaticSkillsTypeAfter { None = 0, Mastery = 1, Rewards = 2, Extra = 3, Multiplier = 4 };

}  // namespace velmora
