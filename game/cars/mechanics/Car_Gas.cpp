#include "game/cars/mechanics/Car_Gas.h"

#include <cmath>
#include <limits>
#include <filesystem>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/reflect/Record.h"
#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/cars/session/MapGasStation.h"
#include "game/shell/session/MapSession.h"

namespace velmora {

VELMORA_COMPONENT(Car_Gas);

namespace {
constexpr float kDrivingWait = 0.1f;
constexpr float kStoppedWait = 0.275f;
constexpr float kTutorialTank = 20.0f;

// The gas file as read: a level missing or of the wrong type stays unknown.
struct StoredGas {
  float GasTank = std::numeric_limits<float>::quiet_NaN();
  VELMORA_FIELDS(StoredGas, GasTank)
};
}  // namespace

void Car_Gas::Awake() {
  Invoke(1.0f, [this] { SetupPathNow = true; });
}

void Car_Gas::Update() {
  PathSetup();
  FuelManager();
  Save();
  Search();
  Read();
}

std::string Car_Gas::GasFilePath() const { return Paths_Master::FileIn(PlayerData_Database_Path, Gas_Database_Endpoint); }

bool Car_Gas::OnMap() const { return MapSession::Running(); }

void Car_Gas::PathSetup() {
  auto* paths = Paths_Master::instance.get();
  if (!SetupPathNow || !paths) return;
  _Car = gameObject()->GetComponentInParent<Car>();
  _CarController = gameObject()->GetComponentInParent<CarController>();
  PlayerData_Database_Path = paths->PlayerData_Database_Path;
  Gas_Database_Endpoint = paths->GasData_EndPoint;
  if (PlayerData_Database_Path.empty() || !paths->isPathsReady) return;
  if (!Files::IsDirectory(PlayerData_Database_Path)) {
    Files::CreateDirectories(PlayerData_Database_Path);
    ReportToStation();
  } else {
    Invoke(0.125f, [this] { GasFileSearching = true; });
  }
  SetupPathNow = false;
}

void Car_Gas::FuelManager() {
  if (OnMap() && _Car && _CarController && !OnFuelFreezing) {
    WaitTime();
    Consumption();
    if (ApplyGasTank) {
      ApplyNewGas = true;
      ApplyGasTank = false;
    }
    Shifting();
  }
  Requests();
}

void Car_Gas::WaitTime() {
  int speed = _CarController->Speed;
  if (speed > 4) GasDecrease_WaitTime = kDrivingWait;
  else if (speed >= 0) GasDecrease_WaitTime = kStoppedWait;
}

// Measured in game time, so the tank lasts as long at 30 frames per second as at 60.
void Car_Gas::Consumption() {
  if (GasType_isSuper) return;
  timer += Time::deltaTime() * GasTime_MultiplierFactor * kClockRate;
  if (timer < GasDecrease_WaitTime) return;
  if (GasTank > GasTankMinimum) GasTank -= RegularGas_ReduceValue;
  Invoke(0.025f, [this] {
    ReportToStation();
    ApplyNewGas = true;
  });
  timer = 0.0f;
}

// Nearly empty, the automatic gearbox shifts up at any engine speed while the throttle is held,
// so the car bogs down. The stock record holds the values to restore; a car without one (a
// drift build may lack it) keeps its own and gets no handicap.
void Car_Gas::Shifting() {
  const auto* stock = gameObject()->GetComponentInParent<NewStockPerformanceData>();
  if (!stock) return;
  const StockPerformanceProfile& record = stock->stockPerformanceProfile;
  Car& car = *_Car;
  auto restore = [&] {
    car.shiftUpRate = record.ShiftUpRate;
    car.ovalAdjustment = record.OvalAdjustment;
  };
  if (GasTank > GasTankMinimum) {
    if (car.shiftUpRate <= record.ShiftUpRate) restore();
  } else if (car.shiftUpRate > 0.0f && _CarController->_ThrottleAxis > 0.0f) {
    car.shiftUpRate = 0.0f;
    car.ovalAdjustment = 1.0f;
  } else if (car.shiftUpRate <= 0.0f && _CarController->_ThrottleAxis <= 0.0f) {
    restore();
  }
}

void Car_Gas::Requests() {
  if (!OnMap()) return;
  auto* profile = gameObject()->GetComponentInParent<Car_Profile>();
  if (profile && profile->isClone) return;
  if (enableGasUsage) {
    GasTank = BaseGasTank;
    ReportToStation();
    OnFuelFreezing = false;
    ApplyNewGas = true;
    enableGasUsage = false;
  }
  if (disableGasUsage) {
    GasTank = kTutorialTank;
    ReportToStation();
    Invoke(1.0f, [this] { OnFuelFreezing = true; });
    disableGasUsage = false;
  }
}

// A save asked for before the folder is known waits for it.
void Car_Gas::Save() {
  if (!ApplyNewGas || PlayerData_Database_Path.empty()) return;
  if (!SaveFile::Write(GasFilePath(), GasDatabase(GasTank)))
    Log::Error("the gas file ", GasFilePath(), " could not be written");
  ApplyNewGas = false;
}

void Car_Gas::Search() {
  if (!GasFileSearching) return;
  GasFileSearching = false;
  found_.clear();
  for (const std::string& name : Files::ListFiles(PlayerData_Database_Path))
    if (std::filesystem::path(name).stem().string() == Gas_Database_Endpoint)
      found_.push_back(PlayerData_Database_Path + name);
  GetGasNow = true;
}

// A file without a level in litres is no tank and is set aside; a level beyond the tank's
// bounds is brought back within them.
void Car_Gas::Read() {
  if (!GetGasNow) return;
  GetGasNow = false;
  for (const std::string& path : found_) {
    StoredGas stored;
    if (SaveFile::Read(path, stored) != LoadResult::Loaded) continue;
    if (std::isnan(stored.GasTank)) {
      Files::SetAsideCorrupt(path);
      continue;
    }
    GasDatabase record(stored.GasTank);
    if (record.GasTank < 0.0f || record.GasTank > BaseGasTank) {
      Log::Warning("the gas file ", path, " holds ", record.GasTank, " litres; kept within 0 and ", BaseGasTank);
      record.GasTank = std::fmin(std::fmax(record.GasTank, 0.0f), BaseGasTank);
    }
    ReadGas_Database = record;
    GasTank = record.GasTank;
  }
  ReportToStation();
  found_.clear();
}

void Car_Gas::ReportToStation() {
  if (MapGasStation* station = MapGasStation::current.get()) {
    station->GasTank = static_cast<int>(GasTank);
    station->CheckGasPercentageNow = true;
  }
}

}  // namespace velmora
