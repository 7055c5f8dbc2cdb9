#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Image;
class Text;

// The card over a race car: a driver name drawn from the map's pool and the car's live place,
// shown near the gameplay camera and faded out beyond 350 m. The card is drawn on the HUD at
// the point of the screen where its object stands, so it always faces the camera.
class Card_PlayerPlace : public Component {
 public:
  static constexpr float kBaseDistance = 350.0f;
  static constexpr float kFadeStep = 0.025f;
  static constexpr float kCameraDelay = 2.0f;
  static constexpr const char* kCardTemplate = "UI/Gameplay/PlaceCard";

  Ref<GameObject> GameplayCamera;
  int indxOfPlayer = -1;
  int nameIndx = 0;
  float BaseDistance_FromPlayer = kBaseDistance;
  float CurrentDistance_FromPlayer = 0;
  Ref<Image> PlayerPlaceCard;
  Ref<Text> PlayerNameText, PlayerPositionText;
  bool SetupAiPlayerName = false;
  bool FadeIn = false, FadeOut = false;
  float FadeValue = 0;
  VELMORA_FIELDS(Card_PlayerPlace, indxOfPlayer, nameIndx, BaseDistance_FromPlayer, CurrentDistance_FromPlayer,
                 PlayerPlaceCard, PlayerNameText, PlayerPositionText, SetupAiPlayerName, FadeIn, FadeOut, FadeValue)

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void BuildCard();
  void RaceData();
  void TakeName();
  void Fade();
  void Place();
  void SetAlpha();
  // A name index the pool can give: 0 to its size less two (its last name is never drawn).
  static int DrawIndex();
};

}  // namespace velmora
