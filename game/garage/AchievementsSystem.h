#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The achievements a scene declares and the record their saved state takes. Nothing earns,
// reads or stores them yet: they are the shape later progression fills.
class AchievementsSystem : public Component {
 public:
  struct AchievementsProfile {
    std::string AchievementsClass, AchievementsType, AchievementsCondition, AchievementsReward;
    int AchievementsIndx = 0;
    VELMORA_FIELDS(AchievementsProfile, AchievementsClass, AchievementsType, AchievementsCondition,
                   AchievementsReward, AchievementsIndx)
  };
  // The saved achievements: the indices of those reached.
  struct AchievementsData {
    AchievementsData() = default;
    explicit AchievementsData(std::vector<int> reached) : AchievementsIndx(std::move(reached)) {}
    std::vector<int> AchievementsIndx;
    VELMORA_FIELDS(AchievementsData, AchievementsIndx)
  };

  static inline Ref<AchievementsSystem> Instance;

  std::vector<AchievementsProfile> AchievementsProfiles;
  std::vector<int> AchievementsIndx;
  VELMORA_FIELDS(AchievementsSystem, AchievementsProfiles, AchievementsIndx)

  void Awake() override;
};

}  // namespace velmora
