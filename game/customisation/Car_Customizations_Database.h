#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/io/SaveJournal.h"
#include "engine/reflect/Record.h"
#include "game/customisation/records/Car_CustomizationsDatabaseMaster_Profile.h"

namespace velmora {

class Car;

// The own car's customisation file "<CarName>_<CarID>_CarCustomization.json" in the account's
// customisation folder: read once when the car comes alive, each part handed to the component
// that owns it, and rewritten whole whenever an owner puts a new part in. Parts whose owner is
// not on the car stay as read, so a rewrite keeps them. The car's skills (whose component can't
// see this one) are taken from it at every write.
class Car_Customizations_Database : public Component {
 public:
  static constexpr float kReadWait = 0.25f;
  static constexpr float kFreshFileWait = 15.0f;

  Car_CustomizationsDatabaseMaster_Profile car_CustomizationsDatabaseMaster;
  std::string cars_Customizations_Master_File;
  std::string PlayerCarsCustomizations_Database_Path;
  std::string PlayerCarsCustomizations_Database_EndPoint;
  std::string CarName;
  int CarID = 0;
  Ref<Car> _Car;
  bool SetupPathNow = false;
  bool SaveNewCarsProfilesNow = false;
  bool PlayerCarsDataFileSearching = false;
  bool GetCarsProfilesDataNow = false;
  std::vector<std::string> PlayerCarsData_DatabaseFiles;

  VELMORA_FIELDS(Car_Customizations_Database, car_CustomizationsDatabaseMaster, SetupPathNow, SaveNewCarsProfilesNow,
                 PlayerCarsDataFileSearching, GetCarsProfilesDataNow)

  // The record on car, kept in kept: owners ask every frame until the file is read, and a search
  // of the car's objects each time costs more than the rest of their frame. Looked up again only
  // when the kept one is gone, not on car, or inactive where inactive ones don't count.
  static Car_Customizations_Database* Of(const Car* car, Ref<Car_Customizations_Database>& kept,
                                         bool includeInactive = true);
  // The record in memory: the file's once read, else the template's with the car's name and id.
  Car_CustomizationsDatabaseMaster& Record() { return car_CustomizationsDatabaseMaster.car_CustomizationsDatabaseMaster; }
  // The car's file; empty until the folder is known and while the car's name can't be a file name.
  std::string FilePath() const;
  // True once the file was read, or it is certain there is none: from then on a save can't
  // overwrite what the file held with the template's parts.
  bool isReadSettled() const { return readSettled_; }
  // The whole record as the file's next text, for a save that must change together with other
  // files; none while a save would still have to wait.
  std::optional<SaveJournal::Entry> FileEntry();

  void Awake() override;
  void Update() override;

 private:
  void CarCustomizationsDataMaster_Path_Folders();
  void CarCustomizationsDataMaster_SaveNewCarsCustomizationsProfiles();
  void CarCustomizationsDataMaster_RetriveCarsCustomizationsProfiles();
  void Trigger_CreateCarCustomizationsData_FirstTime();
  void HandOut();
  // The parts of owners that can't put them in themselves, taken into the record.
  void Collect();

  bool readSettled_ = false;
  bool nameRefused_ = false;
};

}  // namespace velmora
