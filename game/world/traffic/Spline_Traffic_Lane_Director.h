#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/spline/Spline.h"
#include "game/world/roads/MapRoadJunction.h"

namespace velmora {

// Where traffic on a lane may leave it: the way it hands the cars that pass is ActiveSpline,
// the lane itself for straight on. A junction with two ways redraws its way every 15 s.
class Spline_Traffic_Lane_Director : public Component {
 public:
  static constexpr float kFirstDraw = 1.0f, kRedraw = 15.0f;

  Ref<Spline> Lane;                  // the lane whose cars it directs, from where it stands
  Ref<MapRoadJunction> Junction;     // none at a road's end
  bool isStraight = false, isStraight_Left = false, isStraight_Right = false, isRight = false, isLeft = false;
  Ref<Spline> ActiveSpline, Spline_Straight, Spline_Right, Spline_Left;
  bool ChangeLane = false;
  int Indx = 0;  // last draw: 0 straight, 1 turn
  VELMORA_FIELDS(Spline_Traffic_Lane_Director, Lane, Junction, isStraight, isStraight_Left, isStraight_Right, isRight,
                 isLeft, Spline_Straight, Spline_Right, Spline_Left)

  bool TwoWay() const { return isStraight_Left || isStraight_Right; }
  void Start() override;
  void Update() override;

 private:
  void Trigger_ChangeLane(float seconds);
};

}  // namespace velmora
