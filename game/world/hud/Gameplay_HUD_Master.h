#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/session/MapHud.h"

namespace velmora {

class Car;
class CarController;

// The driving dashboard of the player's car: speed in km/h or mph, gear, an rpm bar coloured by
// engine band, and the handbrake, TCS and ABS lamps; in a drag race also the drag gauge's rpm
// needle, speed, gear and unit.
class Gameplay_HUD_Master : public MapHud {
 public:
  enum class RpmBand { Idle, Low, Mid, High };
  static constexpr float kMidRpm = 10000.0f / 3.5f;
  static constexpr float kHighRpm = 20000.0f / 3.5f;
  static constexpr float kMileFactor = 1.609344f;
  static constexpr float kHandbrakeBlinkHalfPeriod = 0.35f;
  // The drag needle's angle at 0 rpm and its turn per 1000 rpm, in degrees.
  static constexpr float kRPMNeedleFactor = 177.5f, kDragRPMNeedleFactor = 9.0f;
  static constexpr const char* kUnitKphKey = "HudUnitKph";
  static constexpr const char* kUnitMphKey = "HudUnitMph";

  static inline Ref<Gameplay_HUD_Master> instance;

  Ref<GameObject> Player;
  Ref<Car> car;
  Ref<CarController> carController;
  float Speed = 0.0f;
  float HandbrakeInput = 0.0f;
  float SpeedMileFactor = 1.0f;
  float MaxRPM = 0.0f, RPM = 0.0f;
  int Gear = 0;
  Color Idle, Low, Mid, High;
  Ref<Image> Digital_RPM_Pressure_Bar, TCSIndicator, ABSIndicator, Digital_Handbrake_Activation;
  Ref<Text> Digital_SpeedText, Digital_SpeedUnitText, Digital_GearText;
  Ref<GameObject> DragHUDContainer;
  float RPMNeedleFactor = kRPMNeedleFactor, DragRPMNeedleFactor = kDragRPMNeedleFactor;
  float RPMNeedleValue = 0.0f;
  // The drag race's shifting tip holds the needle where it stands.
  bool Freezing_Redline_Needle = false;
  bool isDigital = false;
  bool isMile = false, isMetric = false;
  bool Setup = false, Setup_HUD = false;
  bool Enable_TCS = false, Disable_TCS = false, Enable_ABS = false, Disable_ABS = false;
  float HandbrakeIndicatorTimer = 0.0f;

  VELMORA_FIELDS(Gameplay_HUD_Master, Speed, SpeedMileFactor, Gear, Idle, Low, Mid, High, Digital_RPM_Pressure_Bar, TCSIndicator, ABSIndicator, Digital_Handbrake_Activation, LightsIndicator,
                 Digital_SpeedText, Digital_SpeedUnitText, Digital_GearText, DragHUDContainer,
                 Freezing_Redline_Needle, isDigital, isMile, isMetric, Setup,
                 Setup_HUD, Enable_TCS, Disable_TCS, Enable_ABS, Disable_ABS)

  // The band of the rpm bar: fixed rpm limits for every car, the rev limiter's window 5 rpm wide
  // while standing and 100 rpm while moving.
  static RpmBand BandOf(float rpm, float maxRpm, int speedKmh);
  // "N", "R" or the forward gear's number.
  static std::string GearText(int gear);
  // The speed rounded, at least three digits.
  static std::string SpeedText(float speed);
  // "1st" to "13th", "N" or "R", as the drag gauge names a gear.
  static std::string GearOrdinal(int gear);
  // The drag needle's angle at an engine speed.
  static float DragNeedleAngle(float rpm) { return kRPMNeedleFactor - rpm / 1000.0f * kDragRPMNeedleFactor; }

  void Awake() override;
  void Update() override;

 private:
  void HUD_Manager_Setup();
  void HUD_Manager_Tachometer();
  void ApplyDisplayMode();
  void ReadCar();
  void Lamps();
  void RpmBar();
  void HandbrakeLamp();
  void Labels();
  void DragGauge();
};

}  // namespace velmora
