#include "game/racing/cards/Card_PlayerPlace.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Documents.h"
#include "engine/core/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cars/camera/Camera_Master.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/racing/cards/Gameplay_AiPlayer_Master.h"
#include "game/racing/flow/GamePlayRacing_Master.h"
#include "game/racing/flow/RacingPositionManager.h"
#include "game/shell/ui/Shared_Ui_Master.h"

namespace velmora {

VELMORA_COMPONENT(Card_PlayerPlace);

namespace {

int PoolSize() {
  const Gameplay_AiPlayer_Master* pool = Gameplay_AiPlayer_Master::instance.get();
  return pool ? static_cast<int>(pool->Ai_PlayerNames.size()) : 0;
}

// A race runs: the race flow or the intro has put the launcher into racing.
bool Racing() {
  const GamePlayRacing_Master* launcher = GamePlayRacing_Master::instance.get();
  return launcher && launcher->inRacing;
}

}  // namespace

int Card_PlayerPlace::DrawIndex() { return PoolSize() > 1 ? Random::Range(0, PoolSize() - 1) : 0; }

void Card_PlayerPlace::Start() {
  BaseDistance_FromPlayer = kBaseDistance;
  nameIndx = DrawIndex();
  SetupAiPlayerName = true;
  BuildCard();
  Invoke(kCameraDelay, [this] {
    const Camera_Master* cameras = Camera_Master::instance.get();
    if (cameras && cameras->GameplayCamera) GameplayCamera = cameras->GameplayCamera->gameObject();
  });
}

// The card's art, on the HUD, unless the template gave the card its own.
void Card_PlayerPlace::BuildCard() {
  if (PlayerPlaceCard) return;
  const Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  GameObject* card = ui && ui->HUDContainer ? Instantiate(Resources::Load(kCardTemplate), ui->HUDContainer->transform())
                                            : nullptr;
  if (!card) return;
  PlayerPlaceCard = card->GetComponent<Image>();
  if (Transform* name = card->transform()->Find("NameText")) PlayerNameText = name->gameObject()->GetComponent<Text>();
  if (Transform* place = card->transform()->Find("PlaceText"))
    PlayerPositionText = place->gameObject()->GetComponent<Text>();
  SetAlpha();
}

void Card_PlayerPlace::OnDestroy() {
  if (Image* card = PlayerPlaceCard.get()) Destroy(card->gameObject());
}

void Card_PlayerPlace::Update() {
  if (!GameplayCamera) return;
  CurrentDistance_FromPlayer = glm::distance(GameplayCamera->transform()->position(), transform()->position());
  if (Racing()) {
    RaceData();
    TakeName();
  }
  Fade();
  Place();
}

// The car's place in the live ranking; a car the ranking does not hold shows none.
void Card_PlayerPlace::RaceData() {
  const RacingPositionManager* ranking = RacingPositionManager::instance.get();
  const Car_Profile* car = gameObject()->GetComponentInParent<Car_Profile>();
  indxOfPlayer = -1;
  if (ranking && car) {
    const auto& sorted = ranking->Final_Cars_LiveSort;
    const auto it = std::find_if(sorted.begin(), sorted.end(),
                                 [&](const Ref<GameObject>& o) { return o.get() == car->gameObject(); });
    if (it != sorted.end()) indxOfPlayer = static_cast<int>(it - sorted.begin());
  }
  const bool named = ranking && indxOfPlayer >= 0 && static_cast<size_t>(indxOfPlayer) < ranking->Positions_Names.size();
  if (Text* place = PlayerPositionText.get()) place->text = named ? ranking->Positions_Names[static_cast<size_t>(indxOfPlayer)] : "";
}

// A free name of the pool, tried as often as the pool can give names; none free, again next frame.
void Card_PlayerPlace::TakeName() {
  if (!SetupAiPlayerName) return;
  Gameplay_AiPlayer_Master* pool = Gameplay_AiPlayer_Master::instance.get();
  if (!pool) return;
  for (int tries = 0; tries < PoolSize() - 1; ++tries) {
    std::string name = pool->Take(nameIndx);
    if (!name.empty()) {
      if (Text* text = PlayerNameText.get()) text->text = name;
      SetupAiPlayerName = false;
      return;
    }
    nameIndx = DrawIndex();
  }
}

void Card_PlayerPlace::Fade() {
  const bool near = CurrentDistance_FromPlayer < BaseDistance_FromPlayer;
  if (near && FadeValue < 0.9f) FadeIn = true;
  if (!near && FadeValue > 0.1f) FadeOut = true;
  // Forty steps make a whole fade; a sum of steps that falls short by a rounding counts as whole.
  constexpr float kWhole = 1.0f - kFadeStep * 0.5f;
  if (FadeIn) {
    FadeOut = false;
    FadeValue = FadeValue + kFadeStep >= kWhole ? 1.0f : FadeValue + kFadeStep;
    if (FadeValue >= 1.0f) FadeIn = false;
    SetAlpha();
  } else if (FadeOut) {
    FadeValue = FadeValue - kFadeStep <= 1.0f - kWhole ? 0.0f : FadeValue - kFadeStep;
    if (FadeValue <= 0.0f) FadeOut = false;
    SetAlpha();
  }
}

void Card_PlayerPlace::SetAlpha() {
  if (Image* card = PlayerPlaceCard.get()) card->color.a = FadeValue;
  if (Text* name = PlayerNameText.get()) name->color.a = FadeValue;
  if (Text* place = PlayerPositionText.get()) place->color.a = FadeValue;
}

// The card stands where its object shows on the screen, not at all behind the camera, and only
// once it has a name or a place to show.
void Card_PlayerPlace::Place() {
  Image* card = PlayerPlaceCard.get();
  Camera* view = Camera::main();
  if (!card || !view) return;
  const glm::vec3 p = view->WorldToScreenPoint(transform()->position(), Screen::width(), Screen::height());
  const bool said = (PlayerNameText && !PlayerNameText->text.empty()) ||
                    (PlayerPositionText && !PlayerPositionText->text.empty());
  const bool inFront = p.z > 0.0f && said;
  if (card->gameObject()->activeSelf() != inFront) card->gameObject()->SetActive(inFront);
  auto* box = card->gameObject()->GetComponent<RectTransform>();
  const Canvas* canvas = card->gameObject()->GetComponentInParent<Canvas>();
  if (inFront && box && canvas) box->anchoredPosition = canvas->ScreenToCanvas(glm::vec2(p));
}

}  // namespace velmora
