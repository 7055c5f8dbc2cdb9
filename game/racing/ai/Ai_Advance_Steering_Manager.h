#pragma once
#include "game/racing/ai/AiAdvance_Steering_Manager.h"

namespace velmora {

// The later variant of the older fan: it leaves its main rays alone for unmarked objects, keeps
// a side flag until both side rays see nothing, never straightens the wheel, and steers away
// from whichever side any flag is on (left-side hits win), keeping its decision while no flag is.
class Ai_Advance_Steering_Manager : public AiAdvance_Steering_Manager {
 protected:
  bool HalvesForUnmarked() const override { return false; }
  void SideFlags() override;
  void Activation() override;
  void SteerManager() override;
};

}  // namespace velmora
