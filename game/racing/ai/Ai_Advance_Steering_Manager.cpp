/*
 * Replaces three steps of the base fan with simpler rules that steer away from flagged sides and
 * leave the car's own axis alone. Update still calls them in the base order.
 */
#include "game/racing/ai/Ai_Advance_Steering_Manager.h"

#include "engine/core/ComponentRegistry.h"
#include "game/racing/ai/CarSensor.h"

namespace velmora {

VELMORA_COMPONENT(Ai_Advance_Steering_Manager);

namespace {
constexpr float kRearm = 0.01f;

// Marked hits raise the flag, and unmarked ones merely keep it up: marked, then unmarked, then
// nothing gives true, true, false.
void SideFlag(bool& flag, const Ref<CarSensor>& a, const Ref<CarSensor>& b) {
  if (CarSensor::HitMarked(a) || CarSensor::HitMarked(b)) flag = true;
  else if (!CarSensor::Hit(a) && !CarSensor::Hit(b)) flag = false;
}
}  // namespace

void Ai_Advance_Steering_Manager::SideFlags() {
  SideFlag(IsSide_Right, Sensor_Check_Side_Right_I, Sensor_Check_Side_Right_II);
  SideFlag(IsSide_Left, Sensor_Check_Side_Left_I, Sensor_Check_Side_Left_II);
}

void Ai_Advance_Steering_Manager::Activation() {
  if (!AnyFlag()) {
    // The outputs are dropped in the same frame as the last flag, with no delay.
    isSensorActive = SteerToRight = SteerToLeft = false;
    return;
  }
  if (isSensorsActive_Indx != 0) return;
  isSensorActive = true;
  isSensorsActive_Indx = 1;
  Invoke(kRearm, [this] { isSensorsActive_Indx = 0; });
}

void Ai_Advance_Steering_Manager::SteerManager() {
  auto steer = [this](bool right) {
    SteerToRight = right;
    SteerToLeft = !right;
  };
  if (IsMainMiddleRight || IsMainRight || IsAngledRight || IsWideRight || IsAngledWideRight || IsCriticalRight ||
      IsSide_Right)
    steer(false);
  // Not an else: with IsWideRight and IsCriticalLeft both up, this overwrites the left turn chosen
  // above with a right one.
  if (IsMainMiddleLeft || IsMainLeft || IsAngledLeft || IsWideLeft || IsAngledWideLeft || IsCriticalLeft ||
      IsSide_Left)
    steer(true);
}

}  // namespace velmora
