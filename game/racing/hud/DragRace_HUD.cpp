/*
 * Drives the drag race gauge through request flags that Update polls every frame.
 * DragRace_HUD_SetupNow makes SetupStep blank the dial, fetch the player and request a calculation
 * and a jar reset. Calculate places the shift band from the car's stock profile, which in turn
 * enables LiveArrow. A shift handed over goes through GradeShift, which shows the grade, holds the
 * arrow for a while and starts the pour in NitrousJarsStep. These steps run only while
 * DragRace_HUD_Active holds, whereas DragRace_Disable is checked on every frame.
 */
#include "game/racing/hud/DragRace_HUD.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "game/cars/mechanics/Car_Nitrous.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/shell/settings/GameThemes_Master.h"
#include "game/shell/settings/OptionLists.h"
#include "game/world/start/Gameplay_Master.h"

namespace velmora {

VELMORA_COMPONENT(DragRace_HUD);

namespace {

Color Theme(Color GameThemes_Master::*colour) {
  const GameThemes_Master* theme = GameThemes_Master::instance.get();
  return theme ? theme->*colour : Color::white();
}

void Fill(const Ref<Image>& image, float amount) {
  if (image) image->fillAmount = amount;
}

void Paint(const Ref<Image>& image, Color c) {
  if (image) image->color = c;
}

}  // namespace

// The gauge's bars are arcs that fill by share of a turn.
void DragRace_HUD::Awake() {
  // The first gauge to wake keeps both pointers; a later one leaves here before its bars are given
  // their fill type.
  if (instance) return;
  instance = this;
  current = this;
  std::vector<Image*> bars = {Redline_Bar.get(), PerfectShifting_Bar.get(), Early_Late_Shifting_Bar.get()};
  for (const Ref<Image>& jar : Nitrous_Jars_Bar) bars.push_back(jar.get());
  for (Image* bar : bars)
    if (bar) {
      bar->type = Image::Type::Filled;
      bar->fillMethod = Image::FillMethod::Radial360;
    }
}

// With InitialRPM 8000 and the band at 7465 the edges are 6165, 7365 and 7850: 7000 is early, 7500
// perfect, 7900 late, and 7850 itself falls through to None.
DragRace_HUD::Grade DragRace_HUD::GradeOf(float rpm, float early, float start, float redline) {
  if (rpm < early) return Grade::None;
  if (rpm < start) return Grade::Early;
  if (rpm < redline) return Grade::Perfect;
  return rpm > redline ? Grade::Late : Grade::None;
}

const char* DragRace_HUD::GradeName(Grade g) {
  switch (g) {
    case Grade::Early: return "Early";
    case Grade::Perfect: return "Perfect";
    case Grade::Late: return "Late";
    case Grade::None: break;
  }
  return "None";
}

// Nitrous moves toward the last jar. A jar that overflows stops the pass, which goes on next
// frame; a pass that meets no overflow is done. Fractions of a unit stay where they are.
bool DragRace_HUD::PourJars(std::vector<float>& jars) {
  // Jars of 60, 70 and 20 become 30, 100, 20, then 30, 20, 100, and a third call ends at 0, 50,
  // 100 and returns true. What leaves one jar enters the next, and with fewer than two jars the
  // loop does not run.
  for (size_t i = 0; i + 1 < jars.size(); ++i) {
    if (jars[i + 1] >= 100.0f) continue;
    const float total = jars[i + 1] + jars[i];
    if (total > 100.0f) {
      jars[i] = total - 100.0f;
      jars[i + 1] = 100.0f;
      return false;
    }
    jars[i] = 0.0f;
    jars[i + 1] = total;
  }
  return true;
}

void DragRace_HUD::Update() {
  if (DragRace_HUD_Active) {
    if (Player) {
      if (const Car* car = Player->GetComponent<Car>()) Car_RPM = car->rpm;
      if (const CarController* hub = Player->GetComponent<CarController>()) CurrentGear = hub->Gear;
    }
    SetupStep();
    // A shift is graded against the band the arrow showed, before the band rises for the new gear.
    GradeShift();
    Calculate();
    LiveArrow();
    NitrousJarsStep();
  }
  // This stands outside the active block, so a stop request also takes effect on an inactive
  // gauge, and it comes last, so it clears flags that this frame's steps have just raised.
  if (DragRace_Disable) SwitchOff();
}

const StockPerformanceProfile* DragRace_HUD::Record() const {
  const auto* data = Player ? Player->GetComponent<NewStockPerformanceData>() : nullptr;
  return data ? &data->stockPerformanceProfile : nullptr;
}

Car_Nitrous* DragRace_HUD::Nitrous() const { return Player ? Player->GetComponentInChildren<Car_Nitrous>(true) : nullptr; }

void DragRace_HUD::SetupStep() {
  if (!DragRace_HUD_SetupNow) return;
  RedlineRPM = kScaleRPM;
  Redline_Bar_Amount_Percentage = kRedlineShare;
  Nitrous_Bar_Amount_Percentage = kJarShare;
  ColorTransationFactor = 1;
  Fill(Redline_Bar, 0);
  Fill(PerfectShifting_Bar, 0);
  Fill(Early_Late_Shifting_Bar, 0);
  if (Initial_PerfectShifting_Gauge)
    Initial_PerfectShifting_Gauge->transform()->SetLocalRotation(
        glm::quat(glm::radians(glm::vec3(0.0f, 0.0f, kRevvingMarkAngle))));
  Player = Gameplay_Master::instance ? Gameplay_Master::instance->Player : nullptr;
  const StockPerformanceProfile* record = Record();
  CarRedlineRPM = (record ? record->RPM : 0.0f) + 200.0f;
  SetActive(Initial_PerfectShifting_Gauge, false);
  if (PerfectShifting_Bar) PerfectShifting_Bar->gameObject()->SetActive(false);
  SetActive(PerfectShifting_Arrow_Container, false);
  if (PerfectShifting_Status) PerfectShifting_Status->gameObject()->SetActive(false);
  Paint(Redline_Bar, Theme(&GameThemes_Master::LateShift));
  if (Initial_PerfectShifting_Gauge)
    if (auto* mark = Initial_PerfectShifting_Gauge->GetComponent<Image>()) mark->color = Theme(&GameThemes_Master::PerfectShift);
  Paint(PerfectShifting_Bar, Theme(&GameThemes_Master::PerfectShift));
  if (PerfectShifting_Status) PerfectShifting_Status->color = Theme(&GameThemes_Master::WhiteColor);
  Paint(Early_Late_Shifting_Bar, Theme(&GameThemes_Master::EarlyShift));
  InitialRPM = record ? record->RPM : 0.0f;
  const size_t ratios = record ? record->GearRatios.size() : 0;
  // There is one mark fewer than there are ratios, so seven ratios give six marks; the test for
  // zero keeps the unsigned subtraction from wrapping.
  ShiftedGears.assign(ratios > 0 ? ratios - 1 : 0, 0);
  PerfectShifting_RPM_Start_Initialized = false;
  isRevving = true;
  // Calculate and NitrousJarsStep come after this step in Update, so the requests raised here are
  // met in the same frame.
  DragRace_Reset_NitrousJarsNow = true;
  DragRace_HUD_SetupNow = false;
  DragRace_HUD_CalculateNow = true;
}

// The band is placed once at "GO!" and rises 65 rpm the first time each forward gear is seen;
// a gear's mark is the gear less one (first gear the first mark), so no gear reads past the
// marks and reverse marks nothing.
void DragRace_HUD::Calculate() {
  if (!DragRace_HUD_CalculateNow) return;
  const StockPerformanceProfile* record = Record();
  const int ratios = record ? static_cast<int>(record->GearRatios.size()) : 0;
  if (Player && ratios > 1) {
    Fill(Redline_Bar, ArcFill(InitialRPM));
    // From gear ratios - 1 upward the band is left where it was: with seven ratios, gears 6 and
    // above change nothing here.
    if (CurrentGear < ratios - 1) {
      if (isRevving) {
        NewRPM = record->PowerRPM;
        SetActive(Initial_PerfectShifting_Gauge, true);
        if (PerfectShifting_Bar) PerfectShifting_Bar->gameObject()->SetActive(false);
        // A PowerRPM of 7200 gives a = -0.2, then |-18 + 5| = 13, which turns the mark to 131.15 -
        // 13 = 118.15 degrees.
        const float a = NewRPM / kScaleRPM - 1.0f;
        if (Initial_PerfectShifting_Gauge)
          Initial_PerfectShifting_Gauge->transform()->SetLocalRotation(glm::quat(
              glm::radians(glm::vec3(0.0f, 0.0f, kRevvingMarkAngle - std::fabs(a * 90.0f + 5.0f)))));
      } else {
        SetActive(Initial_PerfectShifting_Gauge, false);
        if (PerfectShifting_Bar) PerfectShifting_Bar->gameObject()->SetActive(true);
        if (!PerfectShifting_RPM_Start_Initialized) {
          // For an InitialRPM of 8000 the band is placed at 7400, and a pass in first gear raises
          // it to 7465 straight away. The flag set below keeps later passes from starting over and
          // losing the raises.
          PerfectShifting_RPM_Start = InitialRPM - kBandBelowRedline;
          Fill(PerfectShifting_Bar, ArcFill(PerfectShifting_RPM_Start));
          PerfectShifting_RPM_Start_Initialized = true;
          DragRace_HUD_Activate_PerfectShifting = true;
        }
        const int mark = CurrentGear - 1;
        // The entry in ShiftedGears lets each gear raise the band once, so dropping back a gear
        // and returning to it does not move the band again.
        if (mark >= 0 && mark < static_cast<int>(ShiftedGears.size()) && ShiftedGears[static_cast<size_t>(mark)] == 0) {
          PerfectShifting_RPM_Start += kBandStep;
          Fill(PerfectShifting_Bar, ArcFill(PerfectShifting_RPM_Start));
          ShiftedGears[static_cast<size_t>(mark)] = 1;
        }
        PerfectShifting_RPM_Early = PerfectShifting_RPM_Start - kEarlyBelowBand;
        Fill(Early_Late_Shifting_Bar, ArcFill(PerfectShifting_RPM_Early + 250.0f));
      }
    }
  }
  if (const Car_Nitrous* nitrous = Nitrous()) {
    OptionLists::ShowPlain(NitrousJars_Text, std::to_string(nitrous->Nitrous_Jars.size()) + "X");
    Nitrous_Jars.assign(nitrous->Nitrous_Jars.size(), 0);
  }
  // One request gives one pass, so the band follows a new gear only when the flag is raised again.
  DragRace_HUD_CalculateNow = false;
}

void DragRace_HUD::LiveArrow() {
  // While busy, the arrow keeps the look it had before the shift until the timer set in GradeShift
  // hides it.
  if (!DragRace_HUD_Activate_PerfectShifting || DragRace_HUD_Activate_PerfectShifting_Busy) return;
  const float r = Car_RPM;
  Color GameThemes_Master::*target = &GameThemes_Master::WhiteColor;
  isPerfectShift = false;
  switch (GradeOf(r, EarlyEdge(), StartEdge(), LateEdge())) {
    case Grade::Early: target = &GameThemes_Master::EarlyShift; break;
    case Grade::Perfect:
      target = &GameThemes_Master::PerfectShift;
      isPerfectShift = true;
      break;
    case Grade::Late: target = &GameThemes_Master::LateShift; break;
    case Grade::None:
      // Exactly at the late edge the arrow shows late; below the early band it goes away.
      if (r >= EarlyEdge()) target = &GameThemes_Master::LateShift;
      break;
  }
  SetActive(PerfectShifting_Arrow_Container, r >= EarlyEdge());
  Paint(PerfectShifting_Arrow, Theme(target));
}

void DragRace_HUD::GradeShift() {
  if (!DragRace_HUD_Activate_PerfectShifting_Status) return;
  const Grade g = GradeOf(static_cast<float>(Shift_RPM), EarlyEdge(), StartEdge(), LateEdge());
  Log::Info("drag: shift ", CurrentGear, " ", Shift_RPM, " ", GradeName(g));
  Text* status = PerfectShifting_Status.get();
  // A shift below the early edge clears the text; one exactly on the late edge is also None but
  // meets neither branch, so the text stays as it was.
  if (status && g == Grade::None && static_cast<float>(Shift_RPM) < EarlyEdge()) {
    status->color = Theme(&GameThemes_Master::WhiteColor);
    OptionLists::ShowPlain(PerfectShifting_Status, "");
    status->gameObject()->SetActive(false);
  } else if (status && g != Grade::None) {
    // Both tables are indexed by Grade, so their entries must keep the enum's order.
    static const char* const kKeys[] = {"", kEarlyKey, kPerfectKey, kLateKey};
    static Color GameThemes_Master::*const kColours[] = {&GameThemes_Master::WhiteColor, &GameThemes_Master::EarlyShift,
                                                        &GameThemes_Master::PerfectShift, &GameThemes_Master::LateShift};
    status->gameObject()->SetActive(true);
    OptionLists::ShowKey(PerfectShifting_Status, kKeys[static_cast<int>(g)]);
    status->color = Theme(kColours[static_cast<int>(g)]);
  }
  // The text and the arrow go after 0.35 s, while the busy flag holds LiveArrow back until 0.9 s,
  // which leaves about 0.55 s with the arrow hidden.
  Invoke(kStatusTime, [this] {
    if (Text* s = PerfectShifting_Status.get()) {
      s->color = Theme(&GameThemes_Master::WhiteColor);
      s->gameObject()->SetActive(false);
    }
    Paint(PerfectShifting_Arrow, Theme(&GameThemes_Master::WhiteColor));
    SetActive(PerfectShifting_Arrow_Container, false);
  });
  Invoke(kBusyTime, [this] { DragRace_HUD_Activate_PerfectShifting_Busy = false; });
  DragRace_Calculate_NitrousJarsNow = true;
  DragRace_HUD_Activate_PerfectShifting_Busy = true;
  DragRace_HUD_Activate_PerfectShifting_Status = false;
}

void DragRace_HUD::ShowJar(size_t i, float content) {
  if (i >= Nitrous_Jars_Bar.size()) return;
  if (Image* bar = Nitrous_Jars_Bar[i].get()) {
    bar->gameObject()->SetActive(true);
    bar->fillAmount = kJarShare * content / 100.0f;
  }
}

void DragRace_HUD::NitrousJarsStep() {
  if (DragRace_Reset_NitrousJarsNow) {
    // The bars are all hidden first and ShowJar turns on just those with a jar behind them, so a
    // car with fewer jars than bars leaves the rest hidden.
    for (const Ref<Image>& bar : Nitrous_Jars_Bar)
      if (bar) bar->gameObject()->SetActive(false);
    DragRace_Reset_NitrousJarsNow = false;
    DragRace_Activate_NitrousJarsNow = true;
  }
  Car_Nitrous* nitrous = Nitrous();
  if (DragRace_Activate_NitrousJarsNow && nitrous) {
    Nitrous_Jars.resize(nitrous->Nitrous_Jars.size());
    for (size_t i = 0; i < nitrous->Nitrous_Jars.size(); ++i) {
      Nitrous_Jars[i] = static_cast<int>(nitrous->Nitrous_Jars[i]);
      ShowJar(i, nitrous->Nitrous_Jars[i]);
    }
  }
  if (!DragRace_Calculate_NitrousJarsNow) return;
  DragRace_Activate_NitrousJarsNow = false;
  // The pour changes the car's own jars, not the whole-number copy held here, and advances one
  // step per frame. No nitrous or fewer than two jars ends it at once; until it ends, the plain
  // mirroring above stays off.
  if (!nitrous || nitrous->Nitrous_Jars.size() < 2 || PourJars(nitrous->Nitrous_Jars)) {
    DragRace_Calculate_NitrousJarsNow = false;
    DragRace_Activate_NitrousJarsNow = true;
  }
  if (nitrous)
    for (size_t i = 0; i < nitrous->Nitrous_Jars.size(); ++i) ShowJar(i, nitrous->Nitrous_Jars[i]);
}

// Only flags and the gear marks are reset: images and text keep their last state, and the busy
// flag is left to its timer. Another race needs both DragRace_HUD_Active and DragRace_HUD_SetupNow
// raised again.
void DragRace_HUD::SwitchOff() {
  isDragRaceMode = false;
  PerfectShifting_RPM_Start_Initialized = false;
  DragRace_HUD_Activate_PerfectShifting = false;
  DragRace_HUD_Activate_PerfectShifting_Status = false;
  isRevving = false;
  DragRace_HUD_Active = false;
  DragRace_HUD_SetupNow = false;
  DragRace_HUD_CalculateNow = false;
  DragRace_Reset_NitrousJarsNow = DragRace_Activate_NitrousJarsNow = DragRace_Calculate_NitrousJarsNow = false;
  ShiftedGears.clear();
  DragRace_Disable = false;
}

}  // namespace velmora
