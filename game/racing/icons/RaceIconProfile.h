#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/SharedCodec.h"
#include "game/racing/records/RacingTypesProfile.h"

namespace velmora {

class Text;
class Billboard_Icon;
class Billboard_Complete_Icon;
class Billboard_MinimapIcon;
class Billboard_MinimapIcon_RectTransform;

// A race start on the map: the stop zone the player drives into, with the race's definition and
// where it belongs (its boss or quick-race series and its index there). The series points
// RacingTypesProfile at its own record once the race is won.
class RaceIconProfile : public Component {
 public:
  bool isKingRace = false;
  bool isRaceIconSelected = false;
  bool isRaceCompleted = false;
  std::string RaceContainerPath;
  int RacingListedIndx = 0;
  std::shared_ptr<::velmora::RacingTypesProfile> RacingTypesProfile;
  VELMORA_FIELDS(RaceIconProfile, isKingRace, isRaceIconSelected, isRaceCompleted, RaceContainerPath, RacingListedIndx,
                 RacingTypesProfile)

  // Found among the children, inactive ones included, on the first frame.
  Ref<Text> billboardText;
  Ref<Billboard_Icon> billboardObject;
  Ref<Billboard_Complete_Icon> billboard_Complete_Object;
  Ref<Billboard_MinimapIcon> billboard_MinimapIconObject;
  Ref<Billboard_MinimapIcon_RectTransform> billboard_MinimapIcon_RectTransform_Object;

  void Start() override;
  // Looks the parts up (the first frame does it; callers that meet an icon earlier may too).
  void FindParts();
};

}  // namespace velmora
