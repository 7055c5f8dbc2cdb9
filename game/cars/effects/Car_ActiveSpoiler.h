#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

class GameObject;

// A rear spoiler that rises towards its angle from 100 km/h and folds back below, closing a
// share of the gap each frame.
class Car_ActiveSpoiler : public Component {
 public:
  Ref<GameObject> Spoiler;
  int Speed = 0;
  int ActivateSpoiler_Speed = 100;
  float SpoilerAngle = 0.0f;  // the raised angle about its own x, degrees
  float CurrentSpoilerAngle = 0.0f;
  float SpoilerAngleFactor = 0.01f;
  VELMORA_FIELDS(Car_ActiveSpoiler, Spoiler, SpoilerAngle)

  void Update() override;

 private:
  void Spoiler_Setup();
  void Spoiler_Manager();
  bool setUp_ = false;
};

}  // namespace velmora
