#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"
#include "game/cars/mechanics/GasDatabase.h"

namespace velmora {

class Car;
class CarController;

// The player's fuel tank on the open map: burns in steps while driving, is kept in the player's
// gas file, reports to the gas station and, when nearly empty, makes the automatic gearbox
// shift up too early.
class Car_Gas : public Component {
 public:
  // The consumption clock runs at 1/60 per second of game time: its wait times were set for the
  // clock growing by frame time / frame rate at 60 frames per second.
  static constexpr float kClockRate = 1.0f / 60.0f;

  Ref<Car> _Car;
  Ref<CarController> _CarController;
  std::string PlayerData_Database_Path;
  std::string Gas_Database_Endpoint;
  float BaseGasTank = 50.0f;
  float GasTank = 50.0f;
  float GasTankMinimum = 5.0f;
  float RegularGas_ReduceValue = 0.1f;
  float GasTime_MultiplierFactor = 1.0f;
  float GasDecrease_WaitTime = 0.1f;
  float timer = 0.0f;
  bool GasType_isSuper = false;
  bool OnFuelFreezing = false;
  bool ApplyGasTank = false;
  bool enableGasUsage = false;
  bool disableGasUsage = false;
  bool SetupPathNow = false;
  bool GasFileSearching = false;
  bool GetGasNow = false;
  bool ApplyNewGas = false;
  GasDatabase ReadGas_Database;

  VELMORA_FIELDS(Car_Gas, BaseGasTank, GasTank, GasTankMinimum, RegularGas_ReduceValue, GasTime_MultiplierFactor,
                 GasDecrease_WaitTime, timer, GasType_isSuper, OnFuelFreezing, ApplyGasTank, enableGasUsage,
                 disableGasUsage, SetupPathNow, GasFileSearching, GetGasNow, ApplyNewGas)

  void Awake() override;
  void Update() override;

  // The gas file of the active account's player data.
  std::string GasFilePath() const;

 private:
  void PathSetup();
  void FuelManager();
  void WaitTime();
  void Consumption();
  void Shifting();
  void Requests();
  void Save();
  void Search();
  void Read();
  void ReportToStation();
  bool OnMap() const;

  std::vector<std::string> found_;
};

}  // namespace velmora
