#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Car_Profile;

// The specs panel beside a shown car (garage, dealer, builds screen): brand, build, power, torque,
// weight, level, handling, drivetrain, top speed and 0-100 time, with bars against the stat maxima.
// On the builds screen it previews a build against the car with the car's own rating formulas:
// arrows, signed differences and the theme's upgrade and downgrade colours.
class CarSpecs_Master : public Component {
 public:
  // The unit after a top speed, the same before and during a preview.
  static constexpr const char* kSpeedUnit = " KMH";

  static inline Ref<CarSpecs_Master> instance;

  // The car whose specs are shown; set by the screens that show it.
  Ref<GameObject> Player;
  float _Weight = 0;
  int _HorsePower = 0, _Torque = 0;
  float _CarLevelScore = 0, _TopSpeed = 0, _Acceleration = 0, _Handling = 0;
  // Held while the panel is shown (filled every frame); a disable hides it with every preview mark;
  // a re-activation previews the selected build again 0.1 s later.
  bool CSM_ManagerActive = false, CSM_ManagerDisable = false, CSM_ManagerReActivate = false;
  int CSM_GetValuesOneTimeIndx = 0;
  // The build object whose tuning record the preview reads (set by the builds screen).
  Ref<GameObject> CurrentSelectedBuild;
  bool Compute_MechanicalData = false, Check_Mechanical_VisualData_Now = false;
  // The preview: km/h truncated, seconds to 0.1, m/s², level x 10 truncated; and the build's inputs.
  float New_CarTopSpeed = 0, New_CarAcceleration = 0, New_CarAcceleration_meter = 0, New_CarLevelScore = 0;
  float New_Weight = 0, New_HorsePower = 0, New_Torque = 0;

  VELMORA_FIELDS(CarSpecs_Master, Player, _Weight, _HorsePower, _Torque, _CarLevelScore, _TopSpeed, _Acceleration,
                 _Handling, CSM_ManagerActive, CSM_ManagerDisable, CSM_ManagerReActivate, CSM_GetValuesOneTimeIndx,
                 CurrentSelectedBuild, Compute_MechanicalData, Check_Mechanical_VisualData_Now, New_CarTopSpeed,
                 New_CarAcceleration, New_CarAcceleration_meter, New_CarLevelScore, New_Weight, New_HorsePower,
                 New_Torque)

  // Shows the panel for that car (a car of null keeps the one shown).
  static void Show(GameObject* car);
  static void Hide();

  void Awake() override;
  void Update() override;

 private:
  void CSM_Manager();
  void CSM_Compute_TopSpeed_Acceleration();
  void CompareWithBuild();
  void FillTopSpeedAndAcceleration(const Car_Profile& profile);
  void HideMarks(bool levelToo);
  bool InBuildStage() const;

  bool comparePending_ = false;
};

}  // namespace velmora
