/*
 * Reads the player's car each frame and paints the driving dashboard from the values read. Raising
 * Setup binds the HUD to the player's car and raises Setup_HUD, which applies the display mode and
 * speed unit in that same frame. The car is then read before the bar, lamps and labels are drawn,
 * because they use the stored RPM, Gear, Speed and handbrake values. Theme colours, the shared
 * screen container and the drag gauge come from other masters and are tested for null first.
 */
#include "game/world/hud/Gameplay_HUD_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/text/NumberFormat.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/session/MapDragGauge.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(Gameplay_HUD_Master);

namespace {

// Widgets left unset are skipped, so a scene may carry only part of the dashboard.
void Paint(const Ref<Image>& i, const Color& c) {
  if (i) i->color = c;
}

void Write(const Ref<Text>& t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

void Gameplay_HUD_Master::Awake() {
  if (!instance) {
    instance = this;
    current = this;
  }
}

void Gameplay_HUD_Master::Update() {
  HUD_Manager_Setup();
  HUD_Manager_Tachometer();
}

Gameplay_HUD_Master::RpmBand Gameplay_HUD_Master::BandOf(float rpm, float maxRpm, int speedKmh) {
  // The limits are about 2857 and 5714 rpm and are tested before the limiter. With a 7000 rpm
  // limit, Idle starts at 6900 when moving and at 6995 when standing; a car limited to 5500 still
  // shows Mid at its limiter.
  if (rpm < kMidRpm) return RpmBand::Low;
  if (rpm < kHighRpm) return RpmBand::Mid;
  const float window = speedKmh <= 9 ? 5.0f : 100.0f;
  return rpm >= maxRpm - window ? RpmBand::Idle : RpmBand::High;
}

std::string Gameplay_HUD_Master::GearText(int gear) {
  if (gear > 0) return std::to_string(gear);
  return gear == 0 ? "N" : "R";
}

std::string Gameplay_HUD_Master::GearOrdinal(int gear) {
  static const char* const kOrdinals[] = {"1st", "2nd", "3rd", "4th",  "5th",  "6th", "7th",
                                          "8th", "9th", "10th", "11th", "12th", "13th"};
  if (gear > 0 && gear <= static_cast<int>(std::size(kOrdinals))) return kOrdinals[gear - 1];
  if (gear > 0) return std::to_string(gear) + "th";
  return gear == 0 ? "N" : "R";
}

std::string Gameplay_HUD_Master::SpeedText(float speed) { return NumberFormat::Format(static_cast<double>(speed), "000"); }

void Gameplay_HUD_Master::HUD_Manager_Setup() {
  // Setup stays raised until a player exists, so binding is tried again each frame until then.
  if (!Setup) return;
  Gameplay_Master* driver = Gameplay_Master::instance.get();
  Player = driver ? driver->Player : nullptr;
  if (!Player) return;
  car = Player->GetComponent<Car>();
  carController = Player->GetComponent<CarController>();
  Setup = false;
  Setup_HUD = true;
}

void Gameplay_HUD_Master::HUD_Manager_Tachometer() {
  ApplyDisplayMode();
  if (car) ReadCar();
  RpmBar();
  HandbrakeLamp();
  Labels();
  DragGauge();
}

void Gameplay_HUD_Master::DragGauge() {
  MapDragGauge* gauge = MapDragGauge::current.get();
  if (!car || !gauge || !gauge->isDragRaceMode || !gauge->DragRace_HUD_Active) return;
  // At 6000 rpm this gives 177.5 - 6 * 9 = 123.5 degrees. The value follows the engine even while
  // the needle is frozen, and the texts below go on updating.
  RPMNeedleValue = DragNeedleAngle(RPM);
  if (!Freezing_Redline_Needle && gauge->Redline_Needle)
    gauge->Redline_Needle->transform()->SetLocalRotation(glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, RPMNeedleValue))));
  Write(gauge->Speed_Text, SpeedText(Speed));
  Write(gauge->Gear_Text, GearOrdinal(Gear));
  if (isMetric) Write(gauge->SpeedUnit_Text, "Kph");
  else if (isMile) Write(gauge->SpeedUnit_Text, "MPH");
}

void Gameplay_HUD_Master::ApplyDisplayMode() {
  if (!Setup_HUD) return;
  if (isDigital)
    if (auto* ui = Shared_Ui_Master::instance.get()) {
      if (ui->Digital_CarHUDContainer) ui->Digital_CarHUDContainer->SetActive(true);
      isDigital = false;
    }
  // Car speed is divided by this factor, so 100 km/h shows as about 62 mph. Metric is applied last
  // and wins if both flags are set, which agrees with the order of the unit labels.
  if (isMile) SpeedMileFactor = kMileFactor;
  if (isMetric) SpeedMileFactor = 1.0f;
  Setup_HUD = false;
}

void Gameplay_HUD_Master::ReadCar() {
  RPM = car->rpm;
  MaxRPM = car->limitRPM;
  Gear = car->gear;
  Speed = car->Speed / SpeedMileFactor;
  if (carController) HandbrakeInput = carController->_HandbrakeAxis;
  Lamps();
}

void Gameplay_HUD_Master::Lamps() {
  GameThemes_Master* theme = GameThemes_Master::instance.get();
  // The flags are one-shot requests cleared at the end; without a theme they are kept for a later
  // frame.
  if (!theme) return;
  // The settings page paints its own lamps from its switches.
  auto lamp = [&](bool on, bool off, const Ref<Image>& hud) {
    if (on) Paint(hud, theme->ThemeColor);
    if (off) Paint(hud, theme->HUD_OffColor);
  };
  lamp(Enable_TCS, Disable_TCS, TCSIndicator);
  lamp(Enable_ABS, Disable_ABS, ABSIndicator);
  Enable_TCS = Disable_TCS = Enable_ABS = Disable_ABS = false;
}

void Gameplay_HUD_Master::RpmBar() {
  if (!Digital_RPM_Pressure_Bar) return;
  // The test avoids a division by zero before a car has been read.
  Digital_RPM_Pressure_Bar->fillAmount = MaxRPM > 0.0f ? RPM / MaxRPM : 0.0f;
  const int speed = carController ? carController->Speed : 0;
  // The order must match the RpmBand enum, whose value is the index.
  const Color* band[] = {&Idle, &Low, &Mid, &High};
  Digital_RPM_Pressure_Bar->color = *band[static_cast<int>(BandOf(RPM, MaxRPM, speed))];
}

// The lamp blinks red and grey while the handbrake is pulled in motion, 0.35 s each.
void Gameplay_HUD_Master::HandbrakeLamp() {
  GameThemes_Master* theme = GameThemes_Master::instance.get();
  if (!theme) return;
  if (HandbrakeInput <= 0.0f) {
    // Resetting the timer on release makes the next blink start on red.
    HandbrakeIndicatorTimer = 0.0f;
    Paint(Digital_Handbrake_Activation, theme->GrayColor);
  } else if (Speed > 5.0f) {
    Paint(Digital_Handbrake_Activation,
          HandbrakeIndicatorTimer < kHandbrakeBlinkHalfPeriod ? theme->RedColor : theme->GrayColor);
    HandbrakeIndicatorTimer += Time::deltaTime();
    if (HandbrakeIndicatorTimer >= 2.0f * kHandbrakeBlinkHalfPeriod) HandbrakeIndicatorTimer = 0.0f;
  } else {
    Paint(Digital_Handbrake_Activation, High);
  }
}

void Gameplay_HUD_Master::Labels() {
  Write(Digital_GearText, GearText(Gear));
  if (isMetric) OptionLists::ShowKey(Digital_SpeedUnitText, kUnitKphKey);
  else if (isMile) OptionLists::ShowKey(Digital_SpeedUnitText, kUnitMphKey);
  Write(Digital_SpeedText, SpeedText(Speed));
}

}  // namespace velmora
