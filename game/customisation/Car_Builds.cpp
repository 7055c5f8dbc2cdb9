/*
 * Puts the tuning of the equipped build on a car and keeps its owned builds in the car's
 * customisation record. The steps of Update pass work on through one-shot flags: a step returns
 * while its flag is down and lowers it once it acts. Setup finds the car and starts a wait, Read
 * takes the stored builds or asks for build 0, BuyAndEquip or ApplyStored acts on that, and
 * EquippedKind follows either. Because they run in that order, a read and what it leads to happen
 * within one frame.
 */
#include "game/customisation/Car_Builds.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Documents.h"
#include "engine/core/Log.h"
#include "engine/reflect/Fields.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/cars/profiles/DriftingCar_PerformanceData.h"
#include "game/cars/profiles/NewStockPerformanceData.h"
#include "game/customisation/Car_Customizations_Database.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/settings/OptionLists.h"

namespace velmora {

VELMORA_COMPONENT(Car_Builds);

namespace {

constexpr const char* kDrift = "Drift";

bool IsDrift(const std::string& buildName) { return buildName == kDrift; }

}  // namespace

std::string Car_Builds::TemplatePath(const Car_Profile& car, const BuildProfile& build) {
  const Paths_Master* paths = Paths_Master::instance.get();
  // Nothing is put between folder and brand, so a configured folder has to end in a slash as the
  // fallback does. With the fallback, brand A, name B and the Race build at stage 1 give
  // Cars/PlayerCars/A/B Components/Race 1.
  const std::string folder = paths && !paths->inGame_Cars_Database_Path.empty() ? paths->inGame_Cars_Database_Path
                                                                                 : std::string("Cars/PlayerCars/");
  return folder + car.CarBrand + "/" + car.CarName + " Components/" + build.BuildName + " " +
         std::to_string(build.BuildStage);
}

GameObject* Car_Builds::LoadBuild(const Car_Profile& car, const BuildProfile& build) {
  const std::string path = TemplatePath(car, build);
  const Template* doc = Resources::Load(path);
  if (!doc) return nullptr;
  GameObject* out = GameObject::Create(build.BuildName + " " + std::to_string(build.BuildStage));
  // Out of sight: the record only carries numbers, it never drives.
  out->SetActive(false);
  // Stays false both when the template lacks the component and when its fields can't be read, so
  // both cases share the clean-up at the end.
  bool read = false;
  if (IsDrift(build.BuildName)) {
    if (const reflect::Json* j = Documents::FindComponent(doc, "DriftingCar_PerformanceData"))
      read = reflect::FromJson(*j, *out->AddComponent<DriftingCar_PerformanceData>());
  } else if (const reflect::Json* j = Documents::FindComponent(doc, "NewStockPerformanceData")) {
    read = reflect::FromJson(*j, *out->AddComponent<NewStockPerformanceData>());
  }
  if (read) return out;
  Log::Error("the build \"", path, "\" holds no tuning record for a ", build.BuildName, " build");
  Destroy(out);
  return nullptr;
}

bool Car_Builds::Equip(GameObject& car, const GameObject& build, const std::string& buildName) {
  auto* stock = car.GetComponent<NewStockPerformanceData>();
  auto* profile = car.GetComponent<Car_Profile>();
  if (IsDrift(buildName)) {
    const auto* from = build.GetComponent<DriftingCar_PerformanceData>();
    if (!from) return false;
    // Switched off rather than destroyed: a later change to a build that isn't a drift one needs
    // this record and fails without it.
    if (stock) stock->SetEnabled(false);
    auto* drift = car.GetComponent<DriftingCar_PerformanceData>();
    if (!drift) drift = car.AddComponent<DriftingCar_PerformanceData>();
    drift->SetEnabled(true);
    drift->driftPerformanceProfile = from->driftPerformanceProfile;
    drift->SetupDriftCarPerformanceNow = true;
    if (profile) {
      profile->isRaceCar = false;
      profile->isDriftCar = true;
    }
    return true;
  }
  const auto* from = build.GetComponent<NewStockPerformanceData>();
  // Unlike a drift build, which adds its record when absent, this one needs a stock record already
  // on the car. Both checks come before the first change, so a failure leaves the car untouched.
  if (!from || !stock) return false;
  if (auto* drift = car.GetComponent<DriftingCar_PerformanceData>()) Destroy(drift);
  stock->SetEnabled(true);
  stock->stockPerformanceProfile = from->stockPerformanceProfile;
  stock->SetupStockCarPerformanceNow = true;
  if (profile) {
    profile->isRaceCar = true;
    profile->isDriftCar = false;
  }
  return true;
}

std::string Car_Builds::ActiveBuildName() const {
  return OptionLists::Inside(ActiveBuild, static_cast<int>(Builds.size())) ? Builds[static_cast<size_t>(ActiveBuild)].BuildName
                                                                           : std::string();
}

bool Car_Builds::Owned(int build) const {
  // Just the value 1 counts as owned. With {1, 0, 1}, builds 0 and 2 are owned, while 1 and the
  // out-of-range 3 are not.
  return OptionLists::Inside(build, static_cast<int>(BuildsPurchased.size())) &&
         BuildsPurchased[static_cast<size_t>(build)] == 1;
}

void Car_Builds::Awake() { SetupPathNow = true; }

void Car_Builds::Update() {
  Setup();
  Read();
  BuyAndEquip();
  ApplyStored();
  EquippedKind();
}

void Car_Builds::Setup() {
  if (!SetupPathNow) return;
  SetupPathNow = false;
  car_ = gameObject()->GetComponentInParent<Car>();
  if (const Car_Profile* profile = car_ ? car_->gameObject()->GetComponent<Car_Profile>() : nullptr) {
    CarName = profile->CarName;
    CarID = std::to_string(profile->CarID);
  }
  // The customisation record raises the same flag when it has loaded a file; this timer covers a
  // car for which none is loaded.
  Invoke(kFileWait, [this] { BuildsFileSearching = true; });
}

// A car whose file is still being read waits for it: storing the manufacturer build before the
// file's own builds are known would write over what the player bought.
void Car_Builds::Read() {
  if (!BuildsFileSearching) return;
  auto* record = Car_Customizations_Database::Of(car_.get(), record_, false);
  // The flag stays up, so the question is asked again next frame. Without a record the read goes
  // on with the builds this component already holds.
  if (record && !record->isReadSettled()) return;
  BuildsFileSearching = false;
  GetCarBuildsDataNow = true;
  if (record) carBuilds_Database = record->Record().carBuilds_Database;
  // With nothing stored, the purchase path marks build 0 as owned and puts that in the record.
  if (carBuilds_Database.BuildsPurchased.empty()) {
    NewBuildIndx = 0;
    Apply_NewBuild = true;
  } else {
    BuildsPurchased = carBuilds_Database.BuildsPurchased;
    // Fits the list to this car's builds: with three builds a stored {1, 1} becomes {1, 1, 0}, and
    // surplus entries are dropped. Build 0 is then owned whatever the file said.
    BuildsPurchased.resize(Builds.size(), 0);
    if (!BuildsPurchased.empty()) BuildsPurchased[0] = 1;
    ActiveBuild = carBuilds_Database.ActiveBuild;
    // A stored build this car does not have, or does not own, leaves it on its manufacturer build.
    if (!Owned(ActiveBuild)) {
      Log::Error("car ", CarName, "_", CarID, ": its stored build ", ActiveBuild, " is not one it owns; the manufacturer build is used");
      ActiveBuild = 0;
    }
    SetCarBuildsDataNow = true;
  }
  GetCarBuildsDataNow = false;
}

void Car_Builds::ApplyStored() {
  if (!SetCarBuildsDataNow) return;
  SetCarBuildsDataNow = false;
  for (size_t i = 0; i < Builds.size(); ++i)
    if (Owned(static_cast<int>(i))) Builds[i].BuildPrice = 0;
  GetActiveCarBuildNow = true;
  if (ActiveBuild == 0 || !car_) return;
  const Car_Profile* profile = car_->gameObject()->GetComponent<Car_Profile>();
  // In range because Read and BuyAndEquip, which run earlier in the frame, leave ActiveBuild at 0
  // or at an index inside Builds.
  const BuildProfile& build = Builds[static_cast<size_t>(ActiveBuild)];
  GameObject* loaded = profile ? LoadBuild(*profile, build) : nullptr;
  if (!loaded) return;
  if (!Equip(*car_->gameObject(), *loaded, build.BuildName))
    Log::Error("car ", CarName, "_", CarID, ": the ", build.BuildName, " build could not be put on it");
  // LoadBuild hands over ownership, so the object goes whether or not Equip succeeded.
  Destroy(loaded);
}

// Takes no money and leaves the tuning records alone: it marks the build as owned, makes it active
// and passes both to the record.
void Car_Builds::BuyAndEquip() {
  if (!Apply_NewBuild) return;
  Apply_NewBuild = false;
  if (!OptionLists::Inside(NewBuildIndx, static_cast<int>(Builds.size()))) {
    Log::Error("car ", CarName, "_", CarID, ": no build ", NewBuildIndx, " to equip");
    return;
  }
  const size_t i = static_cast<size_t>(NewBuildIndx);
  BuildsPurchased.resize(Builds.size(), 0);
  Builds[i].BuildPrice = 0;
  BuildsPurchased[i] = 1;
  ActiveBuild = NewBuildIndx;
  carBuilds_Database = CarBuilds_Database(BuildsPurchased, ActiveBuild);
  if (auto* record = Car_Customizations_Database::Of(car_.get(), record_, false)) {
    // Already the record's when the builds screen wrote it with the purchase.
    if (!(record->Record().carBuilds_Database == carBuilds_Database)) {
      record->Record().carBuilds_Database = carBuilds_Database;
      // The record writes its file in its own Update, and holds the write back until its read is
      // settled.
      record->SaveNewCarsProfilesNow = true;
    }
  }
  GetActiveCarBuildNow = true;
}

void Car_Builds::EquippedKind() {
  if (!GetActiveCarBuildNow) return;
  GetActiveCarBuildNow = false;
  const std::string name = ActiveBuildName();
  // A build with another name leaves the three flags as they were.
  if (ActiveBuild == 0 || name == "Race" || IsDrift(name)) {
    isManufacturer_Build = ActiveBuild == 0;
    isRacing_Build = ActiveBuild != 0 && name == "Race";
    isDrifting_Build = ActiveBuild != 0 && IsDrift(name);
  }
  // The specs refresh below comes 0.2 seconds after this one, so that the panel finds the new
  // figures. The car is checked inside, since it may be gone when the wait ends.
  Invoke(kFiguresDelay, [this] {
    if (Car_Profile* profile = car_ ? car_->gameObject()->GetComponent<Car_Profile>() : nullptr)
      profile->Compute_MechanicalData_Now = true;
  });
  Invoke(kSpecsDelay, [this] {
    if (specsRefresh) specsRefresh();
  });
}

}  // namespace velmora
