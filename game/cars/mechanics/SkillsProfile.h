#pragma once

#include "engine/reflect/Record.h"
#include "game/cars/mechanics/StaticSkills.h"

namespace velmora {

// One skill of a car's skill list (set on the car template, never a file).
struct SkillsProfile {
  StaticSkills SkillName = StaticSkills::Drifting;
  // Members named after their types: the types are spelt in full.
  velmora::StaticSkillsTypeBefore StaticSkillsTypeBefore = velmora::StaticSkillsTypeBefore::None;
  velmora::StaticSkillsNames StaticSkillsNames = velmora::StaticSkillsNames::Drift;
  velmora::StaticSkillsTypeAfter StaticSkillsTypeAfter = velmora::StaticSkillsTypeAfter::None;
  float SkillPoints = 0;
  int SkillPrice = 0;
  bool operator==(const SkillsProfile&) const = default;
  VELMORA_FIELDS(SkillsProfile, SkillName, StaticSkillsTypeBefore, StaticSkillsNames, StaticSkillsTypeAfter,
                 SkillPoints, SkillPrice)
};

}  // namespace velmora
