/*
 * Fills the specs panel for the car in Player and, at the builds stage, draws a chosen build's
 * figures against it. Show, Hide and the callback given to Car_Builds just raise flags; the work
 * happens in Update. CSM_Manager acts on those flags and writes the car's own figures. After a
 * re-activation a timer sets Compute_MechanicalData, under which the build's figures are worked
 * out every frame until a second timer ends that phase and asks CompareWithBuild to draw once. The
 * New_ members carry the build's figures from one phase to the next.
 */
#include "game/garage/CarSpecs_Master.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/garage/CarBuilds_Master.h"
#include "game/customisation/Car_Builds.h"
#include "game/garage/CarDealer_Master.h"
#include "game/shell/saves/SharedDatabaseProfiles_Master.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/shell/ui/Shared_Ui_Master.h"

namespace velmora {

VELMORA_COMPONENT(CarSpecs_Master);

namespace {

// The stat maxima before the shared database has set its own.
constexpr float kMaxTopSpeed = 550, kWorstAcceleration = 25, kMaxHandling = 10;
constexpr float kRecheckDelay = 0.1f;

Shared_Ui_Master* Ui() { return Shared_Ui_Master::instance.get(); }

// Takes a pointer to member, so the colour is read from the theme at the time of the call; white
// stands in while there is no theme object.
Color Theme(Color GameThemes_Master::*c) {
  return GameThemes_Master::instance ? GameThemes_Master::instance.get()->*c : Color::white();
}

// A maximum of zero or less counts as not set. The callers divide by this and by the two limits
// below, so a positive fallback keeps the bar fractions finite.
float MaxTopSpeed() {
  const auto* r = SharedDatabaseProfiles_Master::instance_SDPM.get();
  return r && r->MaxTopSpeed > 0 ? static_cast<float>(r->MaxTopSpeed) : kMaxTopSpeed;
}

float WorstAcceleration() {
  const auto* r = SharedDatabaseProfiles_Master::instance_SDPM.get();
  return r && r->WorstAcceleration > 0 ? r->WorstAcceleration : kWorstAcceleration;
}

float MaxHandling() {
  const auto* r = SharedDatabaseProfiles_Master::instance_SDPM.get();
  return r && r->MaxHandling > 0 ? static_cast<float>(r->MaxHandling) : kMaxHandling;
}

void Write(const Ref<Text>& label, const std::string& text) { OptionLists::ShowPlain(label, text); }

void Shown(const Ref<Text>& label, bool on) {
  if (label) label->gameObject()->SetActive(on);
}

void Shown(const Ref<Image>& image, bool on) {
  if (image) image->gameObject()->SetActive(on);
}

// The amount may lie outside 0 to 1: a top speed of 605 against a maximum of 550 gives 1.1 and
// shows a full bar.
void Fill(const Ref<Image>& bar, float amount, Color color) {
  if (!bar) return;
  bar->type = Image::Type::Filled;
  bar->fillAmount = std::clamp(amount, 0.0f, 1.0f);
  bar->color = color;
}

// An arrow and a signed difference for one figure; both hidden when the figures are equal.
// Where more is better, more shows the upgrade arrow and "+"; where less is better (weight),
// more shows the downgrade arrow, still with "+".
void Mark(const Ref<Image>& arrow, const Ref<Text>& difference, float now, float next, bool moreIsBetter) {
  // The difference loses its sign and its fraction here; the sign shown later comes from comparing
  // the two figures.
  const int delta = static_cast<int>(std::trunc(std::fabs(next - now)));
  const Shared_Ui_Master* ui = Ui();
  // The arrow sprites live in the shared UI, so without it the mark is cleared just as it is for
  // equal figures.
  if (next == now || !ui) {
    if (arrow) {
      arrow->sprite = ui ? ui->Downgrade_Arrow : std::string();
      arrow->color = Theme(&GameThemes_Master::WhiteColor);
    }
    Write(difference, "");
    Shown(arrow, false);
    Shown(difference, false);
    return;
  }
  // True when the direction of the change is the wanted one. For weight, 1500 to 1450 gives false
  // == false, so the mark is "-50" with the upgrade arrow and colour.
  const bool better = (next > now) == moreIsBetter;
  const Color c = Theme(better ? &GameThemes_Master::Performance_Upgrade : &GameThemes_Master::Performance_Downgrade);
  if (arrow) {
    arrow->sprite = better ? ui->Upgrade_Arrow : ui->Downgrade_Arrow;
    arrow->color = c;
  }
  Write(difference, std::string(next > now ? "+" : "-") + std::to_string(delta));
  if (difference) difference->color = c;
  Shown(arrow, true);
  Shown(difference, true);
}

// The figures a build object drives with: its drifting record when it has one, else its stock.
bool ReadBuild(GameObject* build, Car_Profile::Drivetrain& out) {
  // The result is written to out only when true is returned; a null build or one without either
  // record leaves it as it was.
  if (!build) return false;
  if (const auto* drift = build->GetComponentInChildren<DriftingCar_PerformanceData>(true)) {
    out = Car_Profile::Drivetrain::Of(drift->driftPerformanceProfile);
    return true;
  }
  if (const auto* stock = build->GetComponentInChildren<NewStockPerformanceData>(true)) {
    out = Car_Profile::Drivetrain::Of(stock->stockPerformanceProfile);
    return true;
  }
  return false;
}

}  // namespace

void CarSpecs_Master::Show(GameObject* car) {
  CarSpecs_Master* specs = instance.get();
  if (!specs) return;
  // The car is stored before the panel is filled by a later CSM_Manager call, so a Show without a
  // car relies on Player having been set earlier.
  if (car) specs->Player = car;
  specs->CSM_ManagerActive = true;
}

// The request is carried out in the next CSM_Manager, which also lowers CSM_ManagerActive. A Show
// made before that Update is therefore cancelled with it, whichever of the two was called first.
void CarSpecs_Master::Hide() {
  if (CarSpecs_Master* specs = instance.get()) specs->CSM_ManagerDisable = true;
}

void CarSpecs_Master::Awake() {
  // The first component to wake keeps the role; a later one leaves both the instance and the
  // callback alone.
  if (instance) return;
  instance = this;
  // The callback looks the instance up when it runs instead of capturing this, so it does nothing
  // if the instance is empty by then.
  Car_Builds::specsRefresh = [] {
    if (CarSpecs_Master* specs = instance.get()) specs->CSM_ManagerReActivate = true;
  };
}

// The order matters: the comparison needs _Weight, _HorsePower and _Torque from the fill, and it
// must draw its bars after the fill has drawn the plain ones in the same frame.
void CarSpecs_Master::Update() {
  CSM_Manager();
  CSM_Compute_TopSpeed_Acceleration();
  CompareWithBuild();
}

bool CarSpecs_Master::InBuildStage() const {
  const CarBuilds_Master* shop = CarBuilds_Master::instance.get();
  return shop && shop->CarBuildsStage;
}

void CarSpecs_Master::CSM_Manager() {
  Shared_Ui_Master* ui = Ui();
  // Handled before the fill, so the lowered CSM_ManagerActive makes this same call return without
  // showing the container again.
  if (CSM_ManagerDisable) {
    if (ui) SetActive(ui->CarSpecsContainer, false);
    HideMarks(true);
    // Back to zero so that the next showing writes top speed and acceleration afresh.
    CSM_GetValuesOneTimeIndx = 0;
    CSM_ManagerActive = false;
    CSM_ManagerDisable = false;
  }
  if (CSM_ManagerReActivate) {
    CSM_ManagerReActivate = false;
    CSM_GetValuesOneTimeIndx = 0;
    // The figures are not computed at once but after this delay, and
    // CSM_Compute_TopSpeed_Acceleration then waits as long again before it asks for the
    // comparison, so the marks appear about 0.2 s after the request.
    Invoke(kRecheckDelay, [this] { Compute_MechanicalData = true; });
  }
  // Until there is a car and a UI, nothing is written and the members keep their last figures.
  if (!CSM_ManagerActive || !Player || !ui) return;
  Car_Profile* profile = Player->GetComponentInChildren<Car_Profile>(true);
  if (!profile) return;
  SetActive(ui->CarSpecsContainer, true);
  Write(ui->CarBrandNameText, profile->CarDealerName);
  // At the dealer the build is that of the car on the turntable there.
  GameObject* shown = Player.get();
  if (const CarDealer_Master* dealer = CarDealer_Master::instance.get(); dealer && dealer->isCarDealer_Stage && dealer->PlayerCar)
    shown = dealer->PlayerCar.get();
  if (const Car_Builds* builds = shown->GetComponentInChildren<Car_Builds>(true))
    Write(ui->CarBuildText, builds->ActiveBuildName());

  const auto* stock = Player->GetComponentInChildren<NewStockPerformanceData>(true);
  const auto* drift = Player->GetComponentInChildren<DriftingCar_PerformanceData>(true);
  // The enabled record decides, stock before drifting. With neither enabled, the three figures
  // keep the values of an earlier frame.
  if (stock && stock->enabled()) {
    _Weight = stock->stockPerformanceProfile.CarWeight;
    // The cast cuts the fraction, and CompareWithBuild cuts the build's figure the same way, so
    // 320.2 and 320.7 both count as 320 and give no mark.
    _HorsePower = static_cast<int>(stock->stockPerformanceProfile.HorsePower);
    _Torque = static_cast<int>(stock->stockPerformanceProfile.Torque);
  } else if (drift && drift->enabled()) {
    _Weight = drift->driftPerformanceProfile.CarWeight;
    _HorsePower = static_cast<int>(drift->driftPerformanceProfile.HorsePower);
    _Torque = static_cast<int>(drift->driftPerformanceProfile.Torque);
  }
  _CarLevelScore = profile->CarLevel;
  Write(ui->CarHorsePowerText, std::to_string(_HorsePower) + " HP");
  Write(ui->CarTorqueText, std::to_string(_Torque) + " NM");
  Write(ui->CarWeightText, NumberFormat::Plain(_Weight) + " KG");
  Write(ui->CarScoreLevelText, NumberFormat::Plain(_CarLevelScore));

  const CarBuilds_Master* shop = CarBuilds_Master::instance.get();
  // Away from the builds stage, an enabled shop has these two figures refreshed every frame.
  // Otherwise they are written once per reset of CSM_GetValuesOneTimeIndx, because writing them
  // every frame would paint over the bars that CompareWithBuild draws a single time.
  if (shop && shop->enabled() && !shop->CarBuildsStage) FillTopSpeedAndAcceleration(*profile);
  else if (CSM_GetValuesOneTimeIndx == 0) {
    CSM_GetValuesOneTimeIndx = 1;
    FillTopSpeedAndAcceleration(*profile);
  }

  _Handling = profile->CarHandling;
  Write(ui->CarHandlingText, NumberFormat::Plain(_Handling) + "/10");
  // Handling keeps the colour its bar already has. The bar is tested here as well because this
  // argument is read before Fill can check for null.
  Fill(ui->Current_CarHandlingBar, _Handling / MaxHandling(), ui->Current_CarHandlingBar ? ui->Current_CarHandlingBar->color : Color::white());

  if (stock && ui->CarDrivetrainIcon) {
    // A CarDrive of 1 gives entry 0, 2 gives entry 1, and any other value falls through to entry
    // 2.
    const int drive = static_cast<int>(stock->stockPerformanceProfile.CarDrive);
    // The icons are in the order RWD, AWD, FWD.
    const int entry = drive == 1 ? 0 : drive == 2 ? 1 : 2;
    if (auto* icon = ui->CarDrivetrainIcon->GetComponent<Image>())
      icon->sprite = OptionLists::At(ui->Drivetrains, entry);
  }
}

// The caller must have checked that the shared UI exists, since it is used here without a test.
void CarSpecs_Master::FillTopSpeedAndAcceleration(const Car_Profile& profile) {
  Shared_Ui_Master* ui = Ui();
  _TopSpeed = std::trunc(profile.CarTopSpeed);
  Write(ui->CarTopSpeedText, NumberFormat::Plain(_TopSpeed) + kSpeedUnit);
  Fill(ui->Current_CarTopSpeedBar, _TopSpeed / MaxTopSpeed(), Theme(&GameThemes_Master::ThemeColor));
  _Acceleration = profile.CarAcceleration;
  Write(ui->CarAccelerationText, NumberFormat::Plain(_Acceleration) + "s");
  // A shorter time must give a longer bar, so the fraction is what is left below the worst time: 5
  // s against 25 s gives (25 - 5) / 25 = 0.8. A time beyond the worst goes negative and Fill
  // clamps it to an empty bar.
  Fill(ui->Current_CarAccelerationBar, (WorstAcceleration() - _Acceleration) / WorstAcceleration(),
       Theme(&GameThemes_Master::ThemeColor));
}

// With levelToo false the level mark stays, as the preview step redraws that one itself right
// after this call. A disable passes true to clear it too.
void CarSpecs_Master::HideMarks(bool levelToo) {
  Shared_Ui_Master* ui = Ui();
  if (!ui) return;
  for (const Ref<Image>* arrow : {&ui->CarHorsePowerStatus, &ui->CarTorqueStatus, &ui->CarWeightStatus}) Shown(*arrow, false);
  for (const Ref<Text>* text : {&ui->CarHorsePowerDifferenceText, &ui->CarTorqueDifferenceText, &ui->CarWeightDifferenceText,
                                &ui->New_CarTopSpeed, &ui->New_CarAcceleration, &ui->New_CarHandling})
    Shown(*text, false);
  for (const Ref<Image>* bar : {&ui->Upgrade_CarTopSpeedBar, &ui->Upgrade_CarAccelerationBar, &ui->Upgrade_CarHandlingBar})
    Shown(*bar, false);
  if (!levelToo) return;
  Shown(ui->CarScoreLevelStatus, false);
  Shown(ui->CarScoreLevelDifferenceText, false);
}

// A build previewed with the formulas that rate every car, so the two sets of figures compare.
void CarSpecs_Master::CSM_Compute_TopSpeed_Acceleration() {
  if (!Compute_MechanicalData) return;
  Car_Profile* profile = Player ? Player->GetComponentInChildren<Car_Profile>(true) : nullptr;
  Car_Profile::Drivetrain build;
  // When the car, the stage or the build is missing, the flag is lowered so that the attempt is
  // not repeated every frame.
  if (!profile || !InBuildStage() || !ReadBuild(CurrentSelectedBuild.get(), build)) {
    Compute_MechanicalData = false;
    return;
  }
  HideMarks(false);
  // Kept in members because the comparison is drawn in a later step, after the local build record
  // is gone.
  New_HorsePower = build.horsePower;
  New_Torque = build.torque;
  New_Weight = build.weight;
  New_CarTopSpeed = Car_Profile::TopSpeed(build, profile->DeservedTopSpeed);
  // The build supplies the drivetrain figures while the car's own profile supplies the air
  // density, drag coefficient and frontal area.
  New_CarAcceleration_meter = Car_Profile::AccelerationAt100(build, {profile->rhoAir, profile->Cd, profile->frontalArea});
  // Power to weight is 0 for a build without a positive weight, which avoids a division by zero;
  // 300 over 1500 gives 0.2.
  New_CarAcceleration = Car_Profile::AccelerationTime(New_CarAcceleration_meter,
                                                      build.weight > 0 ? build.horsePower / build.weight : 0, 27.78f);
  // The score is scaled by ten before the fraction is cut, so 7.46 becomes 74.
  New_CarLevelScore = std::trunc(10 * Car_Profile::Get_Engine_Score(build.horsePower, build.torque, build.weight, 100));
  if (Shared_Ui_Master* ui = Ui()) {
    Write(ui->CarScoreLevelText, NumberFormat::Plain(New_CarLevelScore));
    Mark(ui->CarScoreLevelStatus, ui->CarScoreLevelDifferenceText, _CarLevelScore, New_CarLevelScore, true);
  }
  // This point is reached every frame while Compute_MechanicalData is up; the guard keeps it to
  // one pending timer.
  if (comparePending_) return;
  comparePending_ = true;
  Invoke(kRecheckDelay, [this] {
    comparePending_ = false;
    // The computing has to stop before the comparison is drawn, because each pass calls HideMarks
    // and would hide the new marks again.
    Compute_MechanicalData = false;
    Check_Mechanical_VisualData_Now = true;
  });
}

void CarSpecs_Master::CompareWithBuild() {
  if (!Check_Mechanical_VisualData_Now) return;
  // Lowered before the checks below, so a comparison that can't be drawn now is dropped and not
  // retried.
  Check_Mechanical_VisualData_Now = false;
  Shared_Ui_Master* ui = Ui();
  Car_Profile* profile = Player ? Player->GetComponentInChildren<Car_Profile>(true) : nullptr;
  if (!ui || !profile || !InBuildStage()) return;
  Mark(ui->CarWeightStatus, ui->CarWeightDifferenceText, _Weight, New_Weight, false);
  // The car's figure is already a whole number, so the build's is truncated to compare like with
  // like.
  Mark(ui->CarHorsePowerStatus, ui->CarHorsePowerDifferenceText, static_cast<float>(_HorsePower),
       std::trunc(New_HorsePower), true);
  Mark(ui->CarTorqueStatus, ui->CarTorqueDifferenceText, static_cast<float>(_Torque), std::trunc(New_Torque), true);

  const Color theme = Theme(&GameThemes_Master::ThemeColor);
  const Color up = Theme(&GameThemes_Master::Performance_Upgrade);
  const Color down = Theme(&GameThemes_Master::Performance_Downgrade);

  // Lower is better for the 0-100 time; the longer bar is always the better time.
  const float worst = WorstAcceleration();
  const float now = profile->CarAcceleration, next = New_CarAcceleration;
  if (next != now) {
    const bool faster = next < now;
    // The upgrade bar takes the better of the two times and the current bar the worse. With a
    // worst time of 25, going from 8 s to 6 s gives 0.76 in the upgrade colour and 0.68 in the
    // theme's; going from 8 s to 10 s gives 0.68 in the downgrade colour and 0.60.
    Fill(ui->Upgrade_CarAccelerationBar, ((faster ? worst - next : worst - now) / worst), faster ? up : down);
    Fill(ui->Current_CarAccelerationBar, ((faster ? worst - now : worst - next) / worst), theme);
    Write(ui->New_CarAcceleration, NumberFormat::Plain(next) + "s");
    Shown(ui->New_CarAcceleration, true);
    Shown(ui->Upgrade_CarAccelerationBar, true);
  } else {
    Fill(ui->Current_CarAccelerationBar, (worst - now) / worst, theme);
    Shown(ui->New_CarAcceleration, false);
    Shown(ui->Upgrade_CarAccelerationBar, false);
  }
  Write(ui->CarAccelerationText, NumberFormat::Plain(now) + "s");

  const float max = MaxTopSpeed();
  // The car's speed is truncated to match the build's, which is held in whole km/h, so a
  // difference in fractions alone does not count as a change.
  const float top = std::trunc(profile->CarTopSpeed), newTop = New_CarTopSpeed;
  if (newTop != top) {
    const bool quicker = newTop > top;
    // Again the longer length goes to the upgrade bar: with a maximum of 550, 220 against a
    // build's 275 gives 0.5 here and 0.4 below.
    Fill(ui->Upgrade_CarTopSpeedBar, (quicker ? newTop : top) / max, quicker ? up : down);
    Fill(ui->Current_CarTopSpeedBar, (quicker ? top : newTop) / max, theme);
    Write(ui->New_CarTopSpeed, NumberFormat::Plain(newTop) + kSpeedUnit);
    Shown(ui->New_CarTopSpeed, true);
    Shown(ui->Upgrade_CarTopSpeedBar, true);
  } else {
    Fill(ui->Current_CarTopSpeedBar, top / max, theme);
    Shown(ui->New_CarTopSpeed, false);
    Shown(ui->Upgrade_CarTopSpeedBar, false);
  }
  Write(ui->CarTopSpeedText, NumberFormat::Plain(top) + kSpeedUnit);
}

}  // namespace velmora
