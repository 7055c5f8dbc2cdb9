/*
 * Scales, turns and fades a race pin by the player's distance. Start spreads the work over timers:
 * the player lookup after 1 s, a first fade-out at 1.5 s and sizing from 2 s on. Update runs
 * setup, sizing and fading in that order, because sizing relies on the limits that setup writes
 * and only raises the FadeIn and FadeOut requests, which the fading step then carries out on
 * FadeValue.
 */
#include "game/racing/icons/MapRacePin.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/world/minimap/Billboard_MinimapIcon_RectTransform.h"
#include "game/world/minimap/MinimapIndicators_Master.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(MapRacePin);

namespace {

GameObject* MapPlayer() { return Gameplay_Master::instance ? Gameplay_Master::instance->Player.get() : nullptr; }

}  // namespace

void MapRacePin::Start() {
  Activate_LatePlayerUpdate();
  Invoke(1.5f, [this] { FadeOut = true; });
  Invoke(2.0f, [this] {
    Setup = true;
    SizeManagerActive = true;
    SetupNewScaleForOutRadiusDistance = true;
  });
}

// One wait at a time: a pin without a player would otherwise start a new one every frame.
void MapRacePin::Activate_LatePlayerUpdate() {
  if (playerWaitPending_) return;
  playerWaitPending_ = true;
  Invoke(1.0f, [this] {
    playerWaitPending_ = false;
    Player = MapPlayer();
    Setup = true;
  });
}

void MapRacePin::Update() {
  MapRacePin_Setup();
  MapRacePin_SizeManager();
  MapRacePin_FadingManager();
}

void MapRacePin::MapRacePin_Setup() {
  if (!Setup) return;
  Transform* parent = transform()->parent();
  Container = parent ? parent->gameObject() : gameObject();
  spriteImages.clear();
  spriteRenderers.clear();
  RaceInfoTexts.clear();
  applied_ = -1.0f;  // the parts found now take the fade on the next apply
  for (Image* i : Container->GetComponentsInChildren<Image>(true)) spriteImages.push_back(i);
  for (MeshRenderer* r : Container->GetComponentsInChildren<MeshRenderer>(true)) spriteRenderers.push_back(r);
  for (Text* t : Container->GetComponentsInChildren<Text>(true)) RaceInfoTexts.push_back(t);
  // These values replace whatever the fields held before, each time Setup is raised.
  InRadiusFadeDistance = 35;
  MinScale = 0.25f;
  OutRadiusDistance = InRadiusDistance = 100;
  if (MinimapIndicators_Master* minimap = MinimapIndicators_Master::instance.get())
    Min_Distance_To_See_Pin = static_cast<float>(minimap->MiniMapIndicatorDistance);
  Setup = false;
}

void MapRacePin::MapRacePin_SizeManager() {
  if (!SizeManagerActive) return;
  if (!Player) return Activate_LatePlayerUpdate();
  Transform* t = transform();
  const glm::vec3 toPlayer = Player->transform()->position() - t->position();
  // Straight above or below the player the look direction would be parallel to the up vector,
  // which defines no turn, so the rotation is kept. Otherwise the full turn is reduced to its yaw,
  // which holds the pin upright.
  if (glm::length(glm::vec2(toPlayer.x, toPlayer.z)) > 1e-5f) {
    t->SetRotation(glm::quatLookAtLH(glm::normalize(toPlayer), glm::vec3(0, 1, 0)));
    t->SetLocalEulerAngles({0.0f, t->localEulerAngles().y, 0.0f});
  }
  const float d = glm::length(toPlayer);
  PlayerDistanceFromPin = d;
  if (SetupNewScaleForOutRadiusDistance) {
    // The base scale is taken once, before this method resizes the pin, so growth does not build
    // on itself: from a base of 0.25 at 200 m the pin gets 200 / 100 * 0.25 = 0.5.
    NewPinScale = t->localScale().x;
    SetupNewScaleForOutRadiusDistance = false;
    NewScaleForOutRadiusDistance_Ready = true;
  }
  if (NewScaleForOutRadiusDistance_Ready) {
    if (d > OutRadiusDistance) {
      PlayerDistanceFromPinPercentage_OutRadius = d / OutRadiusDistance;
      NewScale = PlayerDistanceFromPinPercentage_OutRadius * NewPinScale;
      if (NewScale >= MinScale) t->SetLocalScale(glm::vec3(NewScale));
    } else {
      t->SetLocalScale(glm::vec3(MinScale));
      NewScaleForOutRadiusDistance_Ready = false;
    }
  }
  // This re-arms the growth that the branch above switched off, so after leaving the radius the
  // pin starts to grow on the next frame.
  if (d > InRadiusDistance && !NewScaleForOutRadiusDistance_Ready) NewScaleForOutRadiusDistance_Ready = true;
  if (d > Min_Distance_To_See_Pin) {
    AbleToSeePin = false;
    FadeOut = true;
    if (RaceStartContainer) RaceStartContainer->SetActive(false);
  } else {
    if (RaceStartContainer) RaceStartContainer->SetActive(true);
    AbleToSeePin = true;
  }
  if (AbleToSeePin) {
    // Both branches store the result of a comparison, so a request is raised only while there is
    // still some fade left to do.
    if (d <= InRadiusFadeDistance) FadeOut = FadeValue > 0.0f;
    else FadeIn = FadeValue < 1.0f;
  }
}

void MapRacePin::MapRacePin_FadingManager() {
  // A fade-in under way wins: it clears FadeOut and runs up to 1 before a fade-out can start, even
  // if the player has come within 35 m meanwhile.
  if (FadeIn) {
    FadeOut = false;
    if (FadeValue < 1.0f) FadeValue += kFadeStep;
    if (FadeValue >= 1.0f) {
      FadeValue = 1.0f;
      FadeIn = false;
    }
    ApplyFade();
  }
  if (FadeOut) {
    FadeIn = false;
    if (FadeValue > 0.0f) FadeValue -= kFadeStep;
    if (FadeValue <= 0.0f) {
      FadeValue = 0.0f;
      FadeOut = false;
    }
    ApplyFade();
  }
}

// The minimap's own icon keeps its look while the pin fades. A faded-out pin asks again every
// frame it stays out of sight; the parts are only touched when the value moved.
void MapRacePin::ApplyFade() {
  if (FadeValue == applied_) return;
  applied_ = FadeValue;
  for (const Ref<Image>& i : spriteImages)
    if (Image* image = i.get(); image && !image->gameObject()->GetComponent<Billboard_MinimapIcon_RectTransform>())
      image->color.a = FadeValue;
  for (const Ref<MeshRenderer>& r : spriteRenderers)
    if (MeshRenderer* renderer = r.get())
      if (Material* m = renderer->material()) {
        // Only the alpha is replaced, so the material keeps its own tint.
        Color c = m->color();
        c.a = FadeValue;
        m->SetMainColor(c);
      }
  for (const Ref<Text>& t : RaceInfoTexts)
    if (Text* text = t.get()) text->color.a = FadeValue;
}

}  // namespace velmora
