/*
 * Holds the settings, rays, flags and outputs of a ray-based steering fan, and the steps that work
 * on them. Update drives the steps; a variant replaces the virtual ones and keeps the ray sizing
 * and hit reading, which are private. The steps take no arguments and share the fields below, so
 * an override has to leave the flags and outputs in the state that the later steps and the
 * steering handler expect.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"

namespace velmora {

class CarController;
class CarSensor;

// The older avoidance fan, every frame: check rays look ahead, sized by speed, and size each
// direction's main ray by what they see (its obstacle marker); the main rays' hits raise the
// direction flags, from which it decides to steer right, left or neither.
class AiAdvance_Steering_Manager : public Component {
 public:
  // The member has the same name as its class, so the type must be written with ::velmora:: in
  // here. Start fills it, and it is not among the reflected fields.
  Ref<::velmora::CarController> CarController;
  // Whole km/h, copied from the car at the end of Update and used for ray lengths in the next
  // frame.
  int Speed = 0;
  // The first eleven each size a main ray; the four side rays have no partner, are not resized
  // here and feed the side flags directly.
  Ref<CarSensor> Sensor_Check_Middle, Sensor_Check_Right, Sensor_Check_Left, Sensor_Check_Angled_Right,
      Sensor_Check_Angled_Left, Sensor_Check_Wide_Right, Sensor_Check_Wide_Left, Sensor_Check_Angled_Wide_Right,
      Sensor_Check_Angled_Wide_Left, Sensor_Check_Critical_Right, Sensor_Check_Critical_Left,
      Sensor_Check_Side_Right_I, Sensor_Check_Side_Right_II, Sensor_Check_Side_Left_I, Sensor_Check_Side_Left_II;
  // One for each of the first eleven check rays. Hits on these, not on the check rays, raise the
  // direction flags.
  Ref<CarSensor> Sensor_Main_Middle, Sensor_Main_Right, Sensor_Main_Left, Sensor_Main_Angled_Right,
      Sensor_Main_Angled_Left, Sensor_Main_Wide_Right, Sensor_Main_Wide_Left, Sensor_Main_Angled_Wide_Right,
      Sensor_Main_Angled_Wide_Left, Sensor_Critical_Right, Sensor_Critical_Left;
  // The check length below 10 km/h, where the speed term is 0.
  float Sensors_Main_Distance = 0, Sensors_Main_Angled_Distance = 0, Sensors_Main_Wide_Distance = 0,
        Sensors_Main_Angled_Wide_Distance = 0, Sensors_Critical_Distance = 0;
  // Divides the squared tenths of the speed, so a larger value means slower growth: at 120 km/h,
  // 10 adds 14.4 and 20 adds 7.2.
  float Sensors_Main_DistanceFactor = 10, Sensors_Main_Angled_DistanceFactor = 10, Sensors_Main_Wide_DistanceFactor = 10,
        Sensors_Main_Angled_Wide_DistanceFactor = 10, Sensors_Critical_DistanceFactor = 10;
  // Goes into the main rays' sizing only; CheckLength does not use it.
  float Sensors_Main_DistanceMultiplier = 1, Sensors_Main_Angled_DistanceMultiplier = 1,
        Sensors_Main_Wide_DistanceMultiplier = 1, Sensors_Main_Angled_Wide_DistanceMultiplier = 1,
        Sensors_Critical_DistanceMultiplier = 1;
  bool IsMainMiddle = false, IsMainMiddleRight = false, IsMainMiddleLeft = false, IsMainRight = false,
       IsMainLeft = false, IsAngledRight = false, IsAngledLeft = false, IsWideRight = false, IsWideLeft = false,
       IsAngledWideRight = false, IsAngledWideLeft = false, IsCriticalRight = false, IsCriticalLeft = false,
       IsSide_Right = false, IsSide_Left = false;
  // Above 0 marks a middle hit as right, below 0 as left. It starts at 0, which means no steering
  // from Decide until a hit changes it.
  float Sensor_Main_Middle_Normal = 0;
  bool StraightForward = false, isSensorActive = false;
  // 0 when activation may run, 1 while it waits for its delayed re-arm.
  int isSensorsActive_Indx = 0;
  // The outcome for the steering handler; both fans leave at most one of them true.
  bool SteerToRight = false, SteerToLeft = false;
  VELMORA_FIELDS(AiAdvance_Steering_Manager, Speed, Sensor_Check_Middle, Sensor_Check_Right, Sensor_Check_Left,
                 Sensor_Check_Angled_Right, Sensor_Check_Angled_Left, Sensor_Check_Wide_Right, Sensor_Check_Wide_Left,
                 Sensor_Check_Angled_Wide_Right, Sensor_Check_Angled_Wide_Left, Sensor_Check_Critical_Right,
                 Sensor_Check_Critical_Left, Sensor_Check_Side_Right_I, Sensor_Check_Side_Right_II,
                 Sensor_Check_Side_Left_I, Sensor_Check_Side_Left_II, Sensor_Main_Middle, Sensor_Main_Right,
                 Sensor_Main_Left, Sensor_Main_Angled_Right, Sensor_Main_Angled_Left, Sensor_Main_Wide_Right,
                 Sensor_Main_Wide_Left, Sensor_Main_Angled_Wide_Right, Sensor_Main_Angled_Wide_Left,
                 Sensor_Critical_Right, Sensor_Critical_Left, Sensors_Main_Distance, Sensors_Main_Angled_Distance,
                 Sensors_Main_Wide_Distance, Sensors_Main_Angled_Wide_Distance, Sensors_Critical_Distance,
                 Sensors_Main_DistanceFactor, Sensors_Main_Angled_DistanceFactor, Sensors_Main_Wide_DistanceFactor,
                 Sensors_Main_Angled_Wide_DistanceFactor, Sensors_Critical_DistanceFactor,
                 Sensors_Main_DistanceMultiplier, Sensors_Main_Angled_DistanceMultiplier,
                 Sensors_Main_Wide_DistanceMultiplier, Sensors_Main_Angled_Wide_DistanceMultiplier,
                 Sensors_Critical_DistanceMultiplier, IsMainMiddle, IsMainMiddleRight, IsMainMiddleLeft, IsMainRight,
                 IsMainLeft, IsAngledRight, IsAngledLeft, IsWideRight, IsWideLeft, IsAngledWideRight,
                 IsAngledWideLeft, IsCriticalRight, IsCriticalLeft, IsSide_Right, IsSide_Left,
                 Sensor_Main_Middle_Normal, StraightForward, isSensorActive, isSensorsActive_Indx, SteerToRight,
                 SteerToLeft)

  void Start() override;
  void Update() override;

  enum class Steer { None, Right, Left };
  // The decision from the flags as they stand.
  Steer Decide() const;
  // The check rays' length for a group at a speed in km/h: grows with the whole tenths squared.
  static float CheckLength(int speed, float base, float divisor);

 protected:
  // Where the later fan differs: unmarked objects, side flags, activation and the decision.
  virtual bool HalvesForUnmarked() const { return true; }
  virtual void SideFlags();
  // Runs before SteerManager, which can overwrite in the same frame the outputs set here.
  virtual void Activation();
  virtual void SteerManager();
  bool AnyFlag() const;

 private:
  void SizeRays();
  void HitFlags();
};

}  // namespace velmora
