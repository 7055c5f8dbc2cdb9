#include "game/world/traffic/Spline_Traffic_Lane_Director.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"

namespace velmora {

VELMORA_COMPONENT(Spline_Traffic_Lane_Director);

void Spline_Traffic_Lane_Director::Start() {
  // A later kind overrides an earlier one.
  if (isStraight) ActiveSpline = Spline_Straight;
  if (isRight) ActiveSpline = Spline_Right;
  if (isLeft) ActiveSpline = Spline_Left;
  if (isStraight_Right) ActiveSpline = Spline_Right;
  if (isStraight_Left) ActiveSpline = Spline_Left;
  if (TwoWay()) Trigger_ChangeLane(kFirstDraw);
}

void Spline_Traffic_Lane_Director::Trigger_ChangeLane(float seconds) {
  Invoke(seconds, [this] {
    Indx = Random::Range(0, 2);
    ChangeLane = true;
  });
}

void Spline_Traffic_Lane_Director::Update() {
  if (!TwoWay() || !ChangeLane) return;
  // With both kinds set the right turn is the one drawn.
  if (Indx == 0) ActiveSpline = Spline_Straight;
  else ActiveSpline = isStraight_Right ? Spline_Right : Spline_Left;
  ChangeLane = false;
  Trigger_ChangeLane(kRedraw);
}

}  // namespace velmora
