#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "game/customisation/records/CarBuilds_Database.h"

namespace velmora {

class Car;
class Car_Customizations_Database;
class Car_Profile;

// A car's performance builds: the manufacturer build it comes with and, for most cars, a race and a
// drift build, each a tuning package with a price. Which are owned and which is equipped live in
// the car's customisation file; at every spawn the equipped build's tuning goes onto the car's
// records, so the car drives with it wherever it is.
class Car_Builds : public Component {
 public:
  struct BuildProfile {
    // "Manufacturer", "Race Build" or "Drift Build": picks the builds screen's messages.
    std::string BuildViewName;
    // "Manufacturer", "Race" or "Drift": the template's name and which tuning record takes it.
    std::string BuildName;
    int BuildStage = 1;
    // In money; 0 once owned.
    int BuildPrice = 0;
    // The language-table key of its description.
  std::string BuildInfo;
    VELMORA_FIELDS(BuildProfile, BuildViewName, BuildName, BuildStage, BuildPrice, BuildInfo)
  };

  static constexpr float kFileWait = 2.0f, kFiguresDelay = 0.5f, kSpecsDelay = 0.7f;
  // Run a moment after a build change, once the car's figures are computed again: the specs panel
  // of the home scene registers itself here.
  static inline std::function<void()> specsRefresh;

  std::vector<BuildProfile> Builds;
  std::vector<int> BuildsPurchased;
  int ActiveBuild = 0;
  bool isManufacturer_Build = false, isRacing_Build = false, isDrifting_Build = false;
  int NewBuildIndx = 0;
  bool Apply_NewBuild = false;
  std::string CarName, CarID;
  bool SetupPathNow = false, BuildsFileSearching = false, GetCarBuildsDataNow = false, SetCarBuildsDataNow = false,
       GetActiveCarBuildNow = false;
  // The builds part of the car's record, as its file gave it.
  CarBuilds_Database carBuilds_Database;

  VELMORA_FIELDS(Car_Builds, Builds, BuildsPurchased, ActiveBuild, isManufacturer_Build, isRacing_Build,
                 isDrifting_Build, NewBuildIndx, Apply_NewBuild, carBuilds_Database)

  // "Cars/PlayerCars/<brand>/<name> Components/<build> <stage>".
  static std::string TemplatePath(const Car_Profile& car, const BuildProfile& build);
  // An out-of-sight object holding the build's tuning record as its template gives it (a drift
  // build's drifting record, any other build's stock record); null, logged, when the template or
  // its record is missing. The caller owns it.
  static GameObject* LoadBuild(const Car_Profile& car, const BuildProfile& build);
  // Puts a build's tuning on a car: a drift build switches the stock record off and drives the
  // drifting one; any other switches the stock record on with the build's profile and drops a
  // drifting record. False, with the car as it was, when the build holds no fitting record.
  static bool Equip(GameObject& car, const GameObject& build, const std::string& buildName);

  // The equipped build's name, "" without builds.
  std::string ActiveBuildName() const;
  bool Owned(int build) const;

  void Awake() override;
  void Update() override;

 private:
  void Setup();
  void Read();
  void ApplyStored();
  void BuyAndEquip();
  void EquippedKind();

  Ref<Car> car_;
  Ref<Car_Customizations_Database> record_;
};

}  // namespace velmora
