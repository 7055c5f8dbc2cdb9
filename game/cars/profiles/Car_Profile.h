#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// A car's identity card: which car it is, the role it plays in the scene, which tuning is
// active, and the figures shown and used to match cars (top speed, acceleration, car level).
class Car_Profile : public Component {
 public:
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
};

}  // namespace velmora
