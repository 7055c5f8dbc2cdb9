#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cars/session/MapDragGauge.h"

namespace velmora {

class Car_Nitrous;
struct StockPerformanceProfile;

// The drag race's gauge: an rpm arc on a fixed 9000 rpm scale with the car's red zone, a
// perfect-shift band that moves up 65 rpm for every new gear with an early band below it, a
// shift arrow coloured by the engine speed, a grade for every up-shift the car hands over
// ("Early Shift", "Perfect Shift", "Late Shift") and the nitrous jars, poured toward the last jar
// after each graded shift.
class DragRace_HUD : public MapDragGauge {
 public:
  enum class Grade { None, Early, Perfect, Late };
  static constexpr float kScaleRPM = 9000.0f;
  static constexpr float kRedlineShare = 0.2425f, kJarShare = 0.1225f;
  static constexpr float kBandBelowRedline = 600.0f, kBandStep = 65.0f, kEarlyBelowBand = 1200.0f;
  static constexpr float kRevvingMarkAngle = 131.15f;
  static constexpr float kStatusTime = 0.35f, kBusyTime = 0.9f;
  static constexpr const char* kEarlyKey = "Drag_EarlyShift";
  static constexpr const char* kPerfectKey = "Drag_PerfectShift";
  static constexpr const char* kLateKey = "Drag_LateShift";

  static inline Ref<DragRace_HUD> instance;

  Ref<GameObject> Player;
  float Car_RPM = 0;
  int CurrentGear = 0;
  Ref<Text> NitrousJars_Text;
  float RedlineRPM = kScaleRPM;
  float InitialRPM = 0, CarRedlineRPM = 0, NewRPM = 0;
  std::vector<int> ShiftedGears;
  float Redline_Bar_Amount_Percentage = kRedlineShare, Nitrous_Bar_Amount_Percentage = kJarShare;
  float ColorTransationFactor = 1;
  Ref<Image> Redline_Bar, PerfectShifting_Bar, Early_Late_Shifting_Bar;
  Ref<GameObject> Initial_PerfectShifting_Gauge, PerfectShifting_Arrow_Container;
  Ref<Image> PerfectShifting_Arrow;
  Ref<Text> PerfectShifting_Status;
  float PerfectShifting_RPM_Start = 0, PerfectShifting_RPM_Early = 0;
  bool PerfectShifting_RPM_Start_Initialized = false;
  bool isRevving = false;
  bool isPerfectShift = false;
  bool DragRace_HUD_Activate_PerfectShifting = false;
  bool DragRace_HUD_Activate_PerfectShifting_Busy = false;
  std::vector<int> Nitrous_Jars;
  std::vector<Ref<Image>> Nitrous_Jars_Bar;
  float Total_Nitrous_InJars = 0, Difference_Nitrous_InJars = 0;
  bool DragRace_HUD_SetupNow = false;
  bool DragRace_Reset_NitrousJarsNow = false, DragRace_Activate_NitrousJarsNow = false,
       DragRace_Calculate_NitrousJarsNow = false;
  bool DragRace_Disable = false;
  VELMORA_FIELDS(DragRace_HUD, isDragRaceMode, DragRace_HUD_Active, DragRace_HUD_CalculateNow,
                 DragRace_HUD_Activate_PerfectShifting_Status, Shift_RPM, Redline_Needle, Gear_Text, Speed_Text,
                 SpeedUnit_Text, Car_RPM, CurrentGear, NitrousJars_Text, InitialRPM, CarRedlineRPM, NewRPM,
                 ShiftedGears, Redline_Bar, PerfectShifting_Bar, Early_Late_Shifting_Bar,
                 Initial_PerfectShifting_Gauge, PerfectShifting_Arrow_Container, PerfectShifting_Arrow,
                 PerfectShifting_Status, PerfectShifting_RPM_Start, PerfectShifting_RPM_Early,
                 PerfectShifting_RPM_Start_Initialized, isRevving, isPerfectShift,
                 DragRace_HUD_Activate_PerfectShifting, DragRace_HUD_Activate_PerfectShifting_Busy, Nitrous_Jars,
                 Nitrous_Jars_Bar, DragRace_HUD_SetupNow, DragRace_Reset_NitrousJarsNow,
                 DragRace_Activate_NitrousJarsNow, DragRace_Calculate_NitrousJarsNow, DragRace_Disable)

  // The grade of an engine speed against the edges (each already 100 rpm below its band, the
  // late edge 150 below the redline): exactly at the late edge is no grade.
  static Grade GradeOf(float rpm, float early, float start, float redline);
  // The share of the gauge's arc from an engine speed to the scale's end.
  static float ArcFill(float rpm) { return (1.0f - rpm / kScaleRPM) * kRedlineShare; }
  // One step of the pour toward the last jar: false once it stopped on a jar that overflowed
  // (the pour goes on next frame).
  static bool PourJars(std::vector<float>& jars);
  static const char* GradeName(Grade g);

  void Awake() override;
  void Update() override;

 private:
  void SetupStep();
  void Calculate();
  void LiveArrow();
  void GradeShift();
  void NitrousJarsStep();
  void SwitchOff();
  const StockPerformanceProfile* Record() const;
  Car_Nitrous* Nitrous() const;
  void ShowJar(size_t i, float content);
  // The band's edges of the live arrow and the grades.
  float EarlyEdge() const { return PerfectShifting_RPM_Early - 100.0f; }
  float StartEdge() const { return PerfectShifting_RPM_Start - 100.0f; }
  float LateEdge() const { return InitialRPM - 150.0f; }
};

}  // namespace velmora
