#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Image;
class MeshRenderer;
class Text;

// The pin over a race start: it turns to the player, keeps a small size within 100 m and grows
// with the distance beyond, fades out within 35 m or out of sight and in between, and shows the
// race-start container only within sight. Fades step per frame (40 frames for a full one).
class MapRacePin : public Component {
 public:
  static constexpr float kFadeStep = 0.025f;

  Ref<GameObject> Player;
  Ref<GameObject> Container;
  Ref<GameObject> RaceStartContainer;
  std::vector<Ref<Image>> spriteImages;
  std::vector<Ref<MeshRenderer>> spriteRenderers;
  std::vector<Ref<Text>> RaceInfoTexts;
  float Min_Distance_To_See_Pin = 250;
  float OutRadiusDistance = 100;
  float InRadiusDistance = 100;
  float InRadiusFadeDistance = 35;
  float NewPinScale = 1;
  bool Setup = false;
  bool SizeManagerActive = false;
  float PlayerDistanceFromPin = 0;
  float PlayerDistanceFromPinPercentage_OutRadius = 0;
  float MinScale = 0.25f;
  float NewScale = 1;
  bool SetupNewScaleForOutRadiusDistance = false;
  bool NewScaleForOutRadiusDistance_Ready = false;
  bool AbleToSeePin = false;
  bool FadeIn = false;
  bool FadeOut = false;
  float FadeValue = 1;
  VELMORA_FIELDS(MapRacePin, RaceStartContainer, Min_Distance_To_See_Pin, OutRadiusDistance, InRadiusDistance,
                 InRadiusFadeDistance, NewPinScale, Setup, SizeManagerActive, MinScale, FadeValue)

  void Start() override;
  void Update() override;

 private:
  void Activate_LatePlayerUpdate();
  void MapRacePin_Setup();
  void MapRacePin_SizeManager();
  void MapRacePin_FadingManager();
  void ApplyFade();

  bool playerWaitPending_ = false;
  float applied_ = -1.0f;  // the fade the parts were last given; none yet
};

}  // namespace velmora
