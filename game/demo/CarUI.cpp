/*
 * Fills the driver's screens from the car that the camera follows. FixedUpdate finds that car
 * through CarCamera::instance, keeps it until Refresh or its loss, then updates the dial and the
 * texts. Lap data comes from the CompetitorTrigger on the car, drift points and the grid state
 * from GameManager, and fallbacks are shown where either is absent. Update only flips the
 * telemetry switch, which takes effect on the next physics step.
 */
#include "game/demo/CarUI.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/NumberFormat.h"
#include "game/demo/CarCamera.h"
#include "game/demo/CompetitorTrigger.h"
#include "game/demo/GameManager.h"

namespace velmora {

VELMORA_COMPONENT(CarUI);

namespace {

constexpr const char* kNoTime = "0:00.000";

// An unassigned widget is skipped, so a layout can leave out readings it does not need.
void Show(const Ref<Text>& t, const std::string& s) {
  if (Text* text = t.get()) text->text = s;
}

void Fill(const Ref<Image>& i, float amount) {
  if (Image* image = i.get()) image->fillAmount = amount;
}

void SetShown(const Ref<RectTransform>& panel, bool shown) {
  if (RectTransform* p = panel.get())
    if (p->gameObject()->activeSelf() != shown) p->gameObject()->SetActive(shown);
}

std::string Whole(float v) { return NumberFormat::Format(static_cast<double>(v), "0"); }

}  // namespace

void CarUI::Awake() {
  if (!instance) instance = Ref<CarUI>(this);
}

void CarUI::OnDestroy() {
  // Checked first, so that destroying a second CarUI does not clear the registered one.
  if (instance.get() == this) instance = {};
}

void CarUI::Update() {
  if (Input::current()->keyboard().GetKeyDown("t")) toggleTelemetry = !toggleTelemetry;
}

void CarUI::FixedUpdate() {
  CarCamera* cam = CarCamera::instance.get();
  if (!cam) return;
  // A car destroyed without a Refresh is looked up again too.
  if (!targetFound || !car) {
    GameObject* target = cam->target.get();
    car = target ? target->GetComponent<Car>() : nullptr;
    targetFound = static_cast<bool>(car);
  }
  if (Car* c = car.get()) {
    UpdateTacho(*c);
    UpdateUI(*c);
  }
}

// The old car stays in use until the next step, which reads the camera's target again. That target
// must already be the new car by then, or the old one is found again.
void CarUI::Refresh() { targetFound = false; }

void CarUI::UpdateTacho(Car& c) {
  Dial& d = hud.tacho;
  float r = c.rpm;
  if (d.smooth) {
    // With a dampFactor of 0.1 and a step of 0.02 s the needle closes 20% of the gap. A factor of
    // 0 gives 1, an immediate jump, and avoids the division.
    float t = d.dampFactor > 0.0f ? std::clamp(Time::deltaTime() / d.dampFactor, 0.0f, 1.0f) : 1.0f;
    d.smoothRpm += (c.rpm - d.smoothRpm) * t;
    r = d.smoothRpm;
  }
  // With the defaults, 4000 rpm gives s = 0.5, a needle angle of 125 - 250 * 0.5 = 0 and a fill of
  // 0.25. Beyond the range the needle rests at maxAngle.
  float s = d.range > 0.0f ? std::clamp(r / d.range, 0.0f, 1.0f) : 0.0f;
  d.fraction = d.minAngle + (d.maxAngle - d.minAngle) * s;
  d.fillFraction = d.fillClip * s;
  if (RectTransform* needle = d.needle.get())
    needle->transform()->SetLocalEulerAngles({0.0f, 0.0f, d.flip ? -d.fraction : d.fraction});
  if (RectTransform* fill = d.fill.get())
    if (auto* image = fill->gameObject()->GetComponent<Image>()) image->fillAmount = d.fillClip * s;
}

void CarUI::UpdateUI(Car& c) {
  std::string speed = Whole(c.Speed), rpm = Whole(c.rpm);
  const CompetitorTrigger* timing = c.gameObject()->GetComponent<CompetitorTrigger>();
  std::string raceTime = timing ? timing->GetRaceTime() : kNoTime;
  std::string lapTime = timing ? timing->GetLapTime() : kNoTime;

  Show(hud.speed, titles ? "Velocity: " + speed + " km/h" : speed);
  Show(hud.gear, titles ? "Gear: " + c.GearName(true) : c.GearName(false));
  Show(hud.rpm, titles ? "RPM: " + rpm : rpm);
  Show(hud.rank, "1");
  Show(hud.racerCount, "1");
  Show(hud.raceTime, raceTime);
  Show(hud.lapTime, lapTime);
  // Never shows less than lap 1, even while the lap counter is still at 0.
  Show(hud.lap, std::to_string(timing ? std::max(timing->GetRaceLap(), 1) : 1));
  if (timing) {
    // Endless sessions have no lap count to show.
    Show(hud.raceLength, timing->GetMaxLap() > 0 ? "/" + std::to_string(timing->GetMaxLap()) : "");
    Show(hud.lastLapTime, timing->GetLastTime());
    Show(hud.bestLapTime, timing->GetBestTime());
  }
  SetShown(hud.lastLapPanel, timing && timing->lastLapStored);
  SetShown(hud.bestLapPanel, timing && timing->bestLapStored);

  const GameManager* flow = GameManager::instance.get();
  Show(telemetry.rank, "1");
  Show(telemetry.racerCount, "1");
  Show(telemetry.totalDriftPoints, Whole(flow ? flow->driftScore.driftTotalPoints : 0.0f));
  Show(telemetry.driftPoints, Whole(flow ? flow->driftScore.driftPoints : 0.0f));
  Show(telemetry.raceTime, raceTime);
  Show(telemetry.lapTime, lapTime);
  Fill(telemetry.throttleInput, c.newThrottle);
  Fill(telemetry.brakeInput, c.brake);
  Fill(telemetry.clutchInput, c.newClutch);
  Fill(telemetry.handbrakeInput, c.handbrake);
  Show(telemetry.speed, speed);
  Show(telemetry.gear, c.GearName(false));
  Show(telemetry.rpm, rpm);
  Show(telemetry.boost, NumberFormat::Format(static_cast<double>(c.Boost()), "0.00"));
  Show(telemetry.clutch, c.ClutchEngaged() ? "ENGAGED" : "OPEN");
  Show(telemetry.power, Whole(c.Power()) + " KW");
  Show(telemetry.torque, NumberFormat::Format(static_cast<double>(c.Torque()), "0.0") + " N.m");

  // Without a GameManager this is false, so one panel still shows. On the grid both are hidden;
  // otherwise toggleTelemetry picks exactly one.
  bool onGrid = flow && flow->gameState == GameState::StartingGrid;
  SetShown(telemetry.panel, toggleTelemetry && !onGrid);
  SetShown(hud.panel, !toggleTelemetry && !onGrid);
}

}  // namespace velmora
