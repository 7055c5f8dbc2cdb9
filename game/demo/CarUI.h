#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cars/physics/Car.h"

namespace velmora {

// The demo's driver screens: a HUD with tachometer, speed, gear and lap times, and a
// telemetry panel with input bars and drivetrain readings; T switches between them.
class CarUI : public Component {
 public:
  static inline Ref<CarUI> instance;

  struct Dial {
    Ref<RectTransform> needle;
    Ref<RectTransform> fill;
    float fillClip = 0.5f;  // share of the fill image the full range uses
    float minAngle = 125.0f;
    float maxAngle = -125.0f;
    float range = 8000.0f;
    bool smooth = true;
    float dampFactor = 0.1f;
    bool flip = false;
    float fraction = 0.0f;
    float fillFraction = 0.0f;
    float smoothRpm = 0.0f;
    float smoothFillFraction = 0.0f;
    VELMORA_FIELDS(Dial, needle, fill, fillClip, minAngle, maxAngle, range, smooth, dampFactor, flip)
  };

  struct CarHUD {
    Ref<RectTransform> panel;
    Ref<Text> speed, gear, rpm;
    Dial tacho;
    Ref<RectTransform> lapTimePanel, lastLapPanel, bestLapPanel;
    Ref<Text> rank, racerCount, raceTime, lapTime, lastLapTime, bestLapTime, raceLength, lap;
    VELMORA_FIELDS(CarHUD, panel, speed, gear, rpm, tacho, lapTimePanel, lastLapPanel, bestLapPanel, rank,
                   racerCount, raceTime, lapTime, lastLapTime, bestLapTime, raceLength, lap)
  };

  // Per-wheel readings; the demo leaves them empty.
  struct WheelTelemetryUI {
    Ref<Text> peak, suspension, camber, speed, temp, tempOutter, tempMiddle, tempInner, pressure, wear;
    VELMORA_FIELDS(WheelTelemetryUI, peak, suspension, camber, speed, temp, tempOutter, tempMiddle, tempInner,
                   pressure, wear)
  };

  struct TelemetryUI {
    Ref<RectTransform> panel;
    Ref<Text> rank, racerCount, raceTime, lapTime, totalDriftPoints, driftPoints;
    Ref<Image> throttleInput, brakeInput, clutchInput, handbrakeInput;
    Ref<Text> speed, gear, rpm, boost, clutch, power, torque;
    std::vector<WheelTelemetryUI> wheelUI;
    VELMORA_FIELDS(TelemetryUI, panel, rank, racerCount, raceTime, lapTime, totalDriftPoints, driftPoints,
                   throttleInput, brakeInput, clutchInput, handbrakeInput, speed, gear, rpm, boost, clutch, power,
                   torque, wheelUI)
  };

  bool titles = true;
  CarHUD hud;
  TelemetryUI telemetry;
  Ref<Car> car;
  bool targetFound = false;
  bool toggleTelemetry = false;
  VELMORA_FIELDS(CarUI, titles, hud, telemetry, toggleTelemetry)

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;

  // The car is looked up again on the next step (after a new car is spawned).
  void Refresh();
  void UpdateTacho(Car& car);
  void UpdateUI(Car& car);
};

}  // namespace velmora
