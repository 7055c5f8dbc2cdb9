#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/SharedCodec.h"
#include "game/racing/records/RacingTypesProfile.h"

namespace velmora {

// The player's race selection, kept across scenes: filled when the car stops in a race icon or
// one is picked on the map, read by the launcher and the grid, and carrying the result back to
// the series. RaceStatus is 1 for a won race, 0 for a lost one or none.
class RacingDataProfile : public Component {
 public:
  static inline Ref<RacingDataProfile> instance;

  std::shared_ptr<::velmora::RacingTypesProfile> RacingTypesProfile;
  bool isKingRace = false;
  std::string RaceContainerPath;
  int RacingIndx = 0;
  int RacingListedIndx = 0;
  int CarDifficultyLvl = 0;
  int CarDifficultyLvl_Stage = 0;
  std::string RacingCategory;
  std::string RacingType;
  int RaceStatus = 0;
  bool inRacingStop = false;
  bool SetupRacing = false;
  bool CheckRacingProfile = false;
  VELMORA_FIELDS(RacingDataProfile, isKingRace, RaceContainerPath, RacingIndx, RacingListedIndx, CarDifficultyLvl,
                 CarDifficultyLvl_Stage, RacingCategory, RacingType, RaceStatus, inRacingStop, SetupRacing,
                 CheckRacingProfile)

  void Awake() override;
  void Start() override;
};

}  // namespace velmora
