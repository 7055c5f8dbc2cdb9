/*
 * Holds a car's skill flags as two int lists that reading clamps to 0 or 1, so a stored 7 becomes
 * 1 and a -2 becomes 0; nothing here makes the two lists equally long.
 */
#pragma once
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// One unlocked and one bought flag per skill of a car.
struct CarSkills_Database {
  std::vector<int> isSkillUnlocked;
  std::vector<int> isSkillPurchased;
  CarSkills_Database() = default;
  CarSkills_Database(std::vector<int> unlocked, std::vector<int> purchased)
      : isSkillUnlocked(std::move(unlocked)), isSkillPurchased(std::move(purchased)) {}
  bool operator==(const CarSkills_Database&) const = default;
  void CheckRead(reflect::ReadContext& ctx) {
    for (int& f : isSkillUnlocked) reflect::Clamp(ctx, "isSkillUnlocked", f, 0, 1);
    for (int& f : isSkillPurchased) reflect::Clamp(ctx, "isSkillPurchased", f, 0, 1);
  }
  VELMORA_FIELDS(CarSkills_Database, isSkillUnlocked, isSkillPurchased)
};

}  // namespace velmora
