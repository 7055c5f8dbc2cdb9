#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

class GameObject;

// A car's identity card: which car it is, the role it plays in the scene, which tuning is
// active, and the figures shown and used to match cars (top speed, acceleration, car level).
class Car_Profile : public Component {
 public:
  // The score record a design-time tool keeps for each AI car.
  struct AiCarsScorProfile_Database {
    float CarLevel = 0;
    VELMORA_FIELDS(AiCarsScorProfile_Database, CarLevel)
  };

  static constexpr float HP_POWER = 2.2f, HP_WEIGHT = 0.5f, TQ_POWER = 1.6f, TQ_WEIGHT = 0.15f;
  static constexpr float P2W_MIN = 50, P2W_MAX = 500, P2W_POWER = 2.5f, P2W_WEIGHT = 0.25f;
  static constexpr float T2W_MIN = 50, T2W_MAX = 1000, T2W_POWER = 1.4f, T2W_WEIGHT = 0.1f;
  static constexpr float OFFSET = 1;

  std::string CarBrandSprite;
  std::string CarBrand;
  std::string CarName;
  std::string CarDealerName;
  std::string CarClass;
  float CarTopSpeed = 0;
  float DeservedTopSpeed = 0;
  float CarAcceleration_meter = 0;
  float CarAcceleration = 0;
  float CarHandling = 0;
  float CarLevel = 0;
  int CarIndx = 0;
  int CarID = 0;
  int CarDifficultyLvl = 0;
  int CarPrice = 0;
  bool isRaceCar = true;
  bool isDriftCar = false;
  bool isPlayer = true;
  bool act_AsPlayer = false;
  bool isAi = false;
  bool isClone = false;
  bool isCarActive = false;
  float HP2Watts = 0, WheelsPower = 0, Power_Value = 0, CubeOfRoot_Value = 0;
  float engineTorqueNm = 0, enginePowerHp = 0, engineRpm = 0, redlineRpm = 0, drivetrainEfficiency = 0,
        drivetrainEfficiencyMultiplier = 0;
  int GearsCount = 0;
  std::vector<float> GearRatios;
  float firstGearRatio = 0, lastGearRatio = 0, finalGearRatio = 0, massKg = 0, massKg_HP = 0, wheelRadius = 0;
  float rhoAir = 0, Cd = 0, frontalArea = 0, Crr = 0;
  float KM_SpeedFactor = 0, accelerationSpeed_Factor_Kmh = 0;
  float acceleration = 0;
  bool Compute_MechanicalData_Now = false;
  bool Compute_Score_Now = false;
  std::string AiCarName;
  std::string AiCars_ScoreFilesPath;
  bool Save_Score_Now = false;

  VELMORA_FIELDS(Car_Profile, CarBrandSprite, CarBrand, CarName, CarDealerName, CarClass, CarTopSpeed,
                 DeservedTopSpeed, CarAcceleration_meter, CarAcceleration, CarHandling, CarLevel, CarIndx, CarID,
                 CarDifficultyLvl, CarPrice, isRaceCar, isDriftCar, isPlayer, act_AsPlayer, isAi, isClone,
                 isCarActive, Compute_MechanicalData_Now, Compute_Score_Now, Save_Score_Now)

  void Awake() override;
  void Update() override;

  // What the rating reads of a tuning record (stock, race or drift): the same formulas rate the car
  // and preview a build on it.
  struct Drivetrain {
    float horsePower = 0, torque = 0, weight = 0, awdSplit = 0, awdSplitMultiplier = 0;
    float firstGear = 0, finalDrive = 0, wheelRadius = 0;
    template <class Record>
    static Drivetrain Of(const Record& r) {
      return {r.HorsePower, r.Torque, r.CarWeight, r.AWDSplit, r.AWDSplitMultiplier,
              r.GearRatios.size() > 1 ? r.GearRatios[1] : 0.0f, r.FinalDriveRatio, r.RearWheelsRadius};
    }
  };
  // The air a car meets: density, drag coefficient, frontal area, rolling resistance.
  struct Resistance {
    float rhoAir = 0, Cd = 0, frontalArea = 0, Crr = 0.012f;
  };

  // Top speed in whole km/h from the power at the wheels, scaled by the car's factor.
  static float TopSpeed(const Drivetrain& d, float deservedTopSpeed);
  // The acceleration at 100 km/h (m/s²): the smaller of the gear and power forces less the drag and
  // rolling resistance; 0 for a car with no weight.
  static float AccelerationAt100(const Drivetrain& d, const Resistance& air);
  // The engine score, 0 to scaleOut, from log-normalised power, torque and their ratios to weight.
  static float Get_Engine_Score(float hp, float torqueNm, float weightKg, float scaleOut);
  // Where a value lies between minv and maxv on a logarithmic scale, 0 to 1.
  static float LogNorm(float value, float minv, float maxv, float offset);
  // The shown 0-100 km/h time from the acceleration at 100 km/h (m/s²) and the hp per kg, one
  // decimal, halves to even; bounded by the game's best and worst figures, so a car too heavy or
  // weak to accelerate shows the worst rather than an infinite or negative time.
  static float AccelerationTime(float a, float hpPerKg, float speedFactor);
  // Design-time folder of an AI car's score files, in the source assets.
  static std::string ScoreFilesFolder(const std::string& brand, const std::string& name);
  // "Brand/Name" of a car for log lines, or its object's name.
  static std::string LabelOf(const GameObject* car);
  // Where the car's own paints and skins are packaged: "Cars/PlayerCars/<brand>/<name> Components/".
  std::string ComponentsPath() const;

 private:
  void FiguresStep();
  void ComputeFigures();
  void ScoreFileStep();
  void ComputeTopSpeed();
  void ComputeAcceleration();
  template <class Record>
  void CopyRecord(const Record& r);
};

}  // namespace velmora
