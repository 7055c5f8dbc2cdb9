#include "game/customisation/Car_Customizations_Database.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "engine/reflect/Fields.h"
#include "game/cars/mechanics/Car_Skills.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_Profile.h"
#include "game/customisation/CarPaintsData.h"
#include "game/customisation/CarRimsData.h"
#include "game/customisation/CarTiresData.h"
#include "game/customisation/Car_Builds.h"
#include "game/shell/saves/Paths_Master.h"

namespace velmora {

VELMORA_COMPONENT(Car_Customizations_Database);

Car_Customizations_Database* Car_Customizations_Database::Of(const Car* car, Ref<Car_Customizations_Database>& kept,
                                                             bool includeInactive) {
  if (!car) return nullptr;
  const Car_Customizations_Database* held = kept.get();
  if (!held || !held->transform()->IsChildOf(car->transform()) ||
      (!includeInactive && !held->gameObject()->activeInHierarchy()))
    kept = car->gameObject()->GetComponentInChildren<Car_Customizations_Database>(includeInactive);
  return kept.get();
}

void Car_Customizations_Database::Awake() {
  Invoke(kFreshFileWait, [this] { Trigger_CreateCarCustomizationsData_FirstTime(); });
  SetupPathNow = true;
}

void Car_Customizations_Database::Update() {
  CarCustomizationsDataMaster_Path_Folders();
  CarCustomizationsDataMaster_SaveNewCarsCustomizationsProfiles();
  CarCustomizationsDataMaster_RetriveCarsCustomizationsProfiles();
}

std::string Car_Customizations_Database::FilePath() const {
  if (PlayerCarsCustomizations_Database_Path.empty() || nameRefused_) return {};
  return Paths_Master::FileIn(PlayerCarsCustomizations_Database_Path,
                              CarName + "_" + std::to_string(CarID) + "_" + PlayerCarsCustomizations_Database_EndPoint);
}

std::optional<SaveJournal::Entry> Car_Customizations_Database::FileEntry() {
  const std::string path = FilePath();
  if (!readSettled_ || path.empty()) return std::nullopt;
  Collect();
  return SaveJournal::Entry{path, reflect::WriteText(car_CustomizationsDatabaseMaster)};
}

// Waits for the account's paths (a car may come alive before they are built) instead of giving
// up, so the car's file is always read before anything is written over it.
void Car_Customizations_Database::CarCustomizationsDataMaster_Path_Folders() {
  if (!SetupPathNow) return;
  Paths_Master* paths = Paths_Master::instance.get();
  if (!paths || !paths->isPathsReady || paths->PlayerCarsCustomizations_Database_Path.empty()) return;
  SetupPathNow = false;
  PlayerCarsCustomizations_Database_Path = paths->PlayerCarsCustomizations_Database_Path;
  PlayerCarsCustomizations_Database_EndPoint = paths->PlayerCarsCustomizationsData_EndPoint;
  _Car = gameObject()->GetComponentInParent<Car>();
  Car_Profile* profile = _Car ? _Car->gameObject()->GetComponent<Car_Profile>() : nullptr;
  if (!profile) {
    Log::Error("a car's customisation has no car profile above it; its file is not used");
    nameRefused_ = true;
    return;
  }
  CarName = profile->CarName;
  CarID = profile->CarID;
  Record().CarName = CarName;
  Record().CarID = CarID;
  // The name becomes part of a path: one that could leave the folder is no file name.
  if (!SafePath::IsSafeName(CarName) ||
      !SafePath::IsSafeName(CarName + "_" + std::to_string(CarID) + "_" + PlayerCarsCustomizations_Database_EndPoint)) {
    Log::Error("the car name \"", CarName, "\" can't name a file; its customisation is not kept");
    nameRefused_ = true;
    return;
  }
  if (!Files::IsDirectory(PlayerCarsCustomizations_Database_Path)) {
    Files::CreateDirectories(PlayerCarsCustomizations_Database_Path);
    readSettled_ = true;
    return;
  }
  Invoke(kReadWait, [this] { PlayerCarsDataFileSearching = true; });
}

// Saves wait until the read is settled: an owner's early save would otherwise put the
// template's parts over the stored file.
void Car_Customizations_Database::CarCustomizationsDataMaster_SaveNewCarsCustomizationsProfiles() {
  if (!SaveNewCarsProfilesNow || !readSettled_) return;
  SaveNewCarsProfilesNow = false;
  const std::optional<SaveJournal::Entry> entry = FileEntry();
  if (!entry) return;
  if (Files::WriteAtomic(entry->path, entry->text)) Log::Info("saved ", entry->path, ": ", entry->text);
  else Log::Error("the car's customisation could not be written to ", entry->path);
}

void Car_Customizations_Database::CarCustomizationsDataMaster_RetriveCarsCustomizationsProfiles() {
  if (PlayerCarsDataFileSearching) {
    PlayerCarsData_DatabaseFiles = Files::ListFiles(PlayerCarsCustomizations_Database_Path);
    PlayerCarsDataFileSearching = false;
    GetCarsProfilesDataNow = true;
  }
  if (!GetCarsProfilesDataNow) return;
  GetCarsProfilesDataNow = false;
  readSettled_ = true;
  const std::string path = FilePath();
  // Only the file this component writes is the car's; a listing in name order decides nothing.
  const std::string name = path.substr(PlayerCarsCustomizations_Database_Path.size());
  bool found = false;
  for (const std::string& file : PlayerCarsData_DatabaseFiles) found = found || file == name;
  PlayerCarsData_DatabaseFiles.clear();
  if (!found) return;
  const Files::FileRead file = Files::Read(path, Files::kSaveLimit);
  Car_CustomizationsDatabaseMaster_Profile read = car_CustomizationsDatabaseMaster;
  // A file that does not parse is set aside under a new name; the record stays as it was.
  if (SaveFile::FromFile(path, file, read) != LoadResult::Loaded) {
    Log::Error("the car's customisation file ", path, " can't be read");
    return;
  }
  cars_Customizations_Master_File = file.text;
  car_CustomizationsDatabaseMaster = std::move(read);
  HandOut();
}

void Car_Customizations_Database::HandOut() {
  if (!_Car) return;
  Car_CustomizationsDatabaseMaster& record = Record();
  if (auto* skills = _Car->gameObject()->GetComponentInChildren<Car_Skills>(true)) {
    skills->carSkills_Database = record.carSkills_Database;
    skills->UseStoredSkills();
  }
  if (auto* builds = _Car->gameObject()->GetComponentInChildren<Car_Builds>(true)) builds->BuildsFileSearching = true;
  if (auto* rims = _Car->gameObject()->GetComponentInChildren<CarRimsData>(true)) rims->RimsFileSearching = true;
  if (auto* paints = _Car->gameObject()->GetComponentInChildren<CarPaintsData>(true)) paints->PaintsFileSearching = true;
  if (auto* tyres = _Car->gameObject()->GetComponentInChildren<CarTiresData>()) {
    tyres->ReadTires_Database_Json = record.tires_Database;
    tyres->ReadActiveTires_Database_Json = record.active_TireTypeProfileDatabase;
    tyres->ReadActiveTires_List_Database_Json = record.active_TireTypeProfile_List_Database;
    tyres->ActiveTires_TiresSpecs_FileSearching = true;
  }
}

// The skills component keeps its part up to date, from this record's hand-out or its own changes;
// before either it has nothing that could be newer than the record.
void Car_Customizations_Database::Collect() {
  if (!_Car) return;
  if (const auto* skills = _Car->gameObject()->GetComponentInChildren<Car_Skills>(true))
    if (!skills->carSkills_Database.isSkillPurchased.empty()) Record().carSkills_Database = skills->carSkills_Database;
}

void Car_Customizations_Database::Trigger_CreateCarCustomizationsData_FirstTime() {
  if (cars_Customizations_Master_File.empty()) SaveNewCarsProfilesNow = true;
}

}  // namespace velmora
