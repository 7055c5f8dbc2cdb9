#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {

// The waypoint's 3D pin: it turns to the car, grows with distance beyond OutRadiusDistance so it
// stays visible, sinks into the ground as the car comes near and fades out close to it.
class MapPin_Manager : public Component {
 public:
  static constexpr float kFadeStep = 0.035f;
  static constexpr float kSetupDelay = 0.1f;
  static constexpr float kSmallestScale = 0.5f;
  // A pin part is drawn blended only while it is see-through.
  static constexpr int kOpaqueQueue = 2000, kBlendedQueue = 3000;

  Ref<GameObject> Player;
  std::vector<Ref<MeshRenderer>> spriteRenderers;
  // The ground under the pin: its heights are taken from here, so the pin reads the same on
  // high and low ground.
  float GroundHeight = 0.0f;
  float Min_Y_Position = -10.0f;
  float Y_Position = 0.0f;
  float OutRadiusDistance = 250.0f;
  float InRadiusDistance = 250.0f;
  float InRadiusFadeDistance = 75.0f;
  float NewPinScale = 1.0f;
  float PlayerDistanceFromPin = 0.0f;
  float _NewScale = 1.0f;
  bool Setup = false;
  bool SizeManagerActive = false;
  bool SetupNewScaleForOutRadiusDistance = false;
  bool DestroyOnFadeOut = false;
  bool LatePlayerUpdateNow = false;
  bool FadeIn = false;
  bool FadeOut = false;
  float FadeValue = 1.0f;
  VELMORA_FIELDS(MapPin_Manager, GroundHeight, OutRadiusDistance, InRadiusDistance, InRadiusFadeDistance,
                 DestroyOnFadeOut, FadeValue)

  void Update() override;

  // The pin's depth below the ground at a distance within InRadiusDistance.
  float DepthAt(float distance) const;

 private:
  void PlayerUpdate();
  void SetupPin();
  void SizeManager();
  void Fading();
};

}  // namespace velmora
