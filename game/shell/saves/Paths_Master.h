/*
 * Keeps in one component the strings from which save files and packaged assets are located, along
 * with the flags that control when they are built. A save file's path is a folder path, a name and
 * ".json", joined by FileIn. Folder paths start empty and are filled in stages, so code that reads
 * them early must allow for empty text or wait for isPathsReady.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The save-folder layout, file end-point words, packaged-asset prefixes and scene names; builds
// the account's folder paths once an account id is known and opens the isPathsReady gate.
class Paths_Master : public Component {
 public:
  // Set in Awake, so it may be empty before then and users have to test it.
  static inline Ref<Paths_Master> instance;

  // The root of the save tree, under the platform's persistent data path. The next two folders
  // hang directly on it and do not depend on the account.
  std::string Main_Path;
  std::string PlayerProfilesData_Local_Database_Path;
  std::string PlayerProfilePicture_Database_Path;
  // The active account's own folder, Main_Path plus the id. The folders after it lie inside it and
  // end in a slash, which FileIn relies on because it adds none.
  std::string MainPlayerData_Path;
  std::string PlayerData_Database_Path;
  std::string PlayerProfilesData_Cloud_Database_Path;
  std::string PlayerCars_Database_Path;
  std::string PlayerCarsCustomizations_Database_Path;
  std::string Races_Database_Path;
  std::string Speedtraps_Database_Path;
  std::string Settings_Database_Path;
  std::string GameTutorial_Database_Path;

  // These defaults repeat the words SetEndPoints writes again at Start, so a changed word has to
  // be changed in both places or the default is lost.
  std::string PlayerData_EndPoint = "PlayerData";
  std::string PlayerCarsData_EndPoint = "PlayerCarsData";
  std::string PlayerCarsCustomizationsData_EndPoint = "CarCustomization";
  std::string PurchasedTires_EndPoint = "PurchasedTires";
  std::string TiresTypesPacks_EndPoint = "TiresTypesPacks";
  std::string GasData_EndPoint = "GasData";
  std::string Racing_EndPoint = "RacingData";
  std::string SpeedTraps_EndPoint = "SpeedTraps";
  std::string PlayerProfiles_EndPoint = "PlayerProfilesData";
  std::string PlayerProfilePicture_EndPoint = "PlayerProfilePicture";
  std::string Settings_EndPoint = "Settings";
  std::string GameTutorial_EndPoint = "GameTutorial";

  // Empty until the first SetupPaths call fills them, and the same for every account.
  std::string inGame_IntroComponents_Database_Path;
  std::string inGame_Cars_Database_Path;
  std::string inGame_Cars_Network_Database_Path;
  std::string inGame_Race_Database_Path;
  std::string inGame_RaceIcons_Database_Path;
  std::string inGame_Customizations_Paints_Database_Path;
  std::string inGame_Customizations_PaintsTypes_Database_Path;
  std::string inGame_Customizations_PaintsPearl_Database_Path;
  std::string inGame_Customizations_Rims_Database_Path;
  std::string inGame_Customizations_Tires_Database_Path;
  std::string inGame_Customizations_TiresTypes_Database_Path;
  std::string inGame_Customizations_TiresBrands_Database_Path;
  std::string inGame_Customizations_Exhausts_Database_Path;
  std::string inGame_Customizations_Plates_Characters_Database_Path;
  std::string inGame_Customizations_Plates_Skins_Database_Path;
  std::string inGame_Player_Database_Path;
  std::string inGame_Components_Nitrous_SoundEffects_Path;
  std::string inGame_Components_Nitrous_Flames_Path;
  std::string ZIZ_Map_Scene;
  std::string Garage_Scene;

  // Names the account's save folder; an empty id makes the build wait.
  std::string ActivePlayerProfile_ID;
  // The outer gate: raised by Start and lowered when a build finishes or its id is refused.
  bool setupPathsActivated = false;
  // The request to build the account paths, raised by SetupPaths itself only during a map session.
  bool setupPaths = false;
  // Raised as the last step of a build; nothing in this class lowers it again.
  bool isPathsReady = false;

  // Lists the instance fields by name, so a new one must be added here as well. The static
  // instance is not part of it.
  VELMORA_FIELDS(Paths_Master, Main_Path, PlayerProfilesData_Local_Database_Path, PlayerProfilePicture_Database_Path,
                 MainPlayerData_Path, PlayerData_Database_Path, PlayerProfilesData_Cloud_Database_Path,
                 PlayerCars_Database_Path, PlayerCarsCustomizations_Database_Path, Races_Database_Path,
                 Speedtraps_Database_Path, Settings_Database_Path, GameTutorial_Database_Path, PlayerData_EndPoint,
                 PlayerCarsData_EndPoint, PlayerCarsCustomizationsData_EndPoint, PurchasedTires_EndPoint,
                 TiresTypesPacks_EndPoint, GasData_EndPoint, Racing_EndPoint, SpeedTraps_EndPoint,
                 PlayerProfiles_EndPoint, PlayerProfilePicture_EndPoint, Settings_EndPoint, GameTutorial_EndPoint,
                 inGame_IntroComponents_Database_Path, inGame_Cars_Database_Path, inGame_Cars_Network_Database_Path,
                 inGame_Race_Database_Path, inGame_RaceIcons_Database_Path,
                 inGame_Customizations_Paints_Database_Path, inGame_Customizations_PaintsTypes_Database_Path,
                 inGame_Customizations_PaintsPearl_Database_Path, inGame_Customizations_Rims_Database_Path,
                 inGame_Customizations_Tires_Database_Path, inGame_Customizations_TiresTypes_Database_Path,
                 inGame_Customizations_TiresBrands_Database_Path, inGame_Customizations_Exhausts_Database_Path,
                 inGame_Customizations_Plates_Characters_Database_Path,
                 inGame_Customizations_Plates_Skins_Database_Path, inGame_Player_Database_Path,
                 inGame_Components_Nitrous_SoundEffects_Path, inGame_Components_Nitrous_Flames_Path, ZIZ_Map_Scene,
                 Garage_Scene, ActivePlayerProfile_ID, setupPathsActivated, setupPaths, isPathsReady)

  void Awake() override;
  void Start() override;
  void Update() override;

  // A save file: its folder, its name (an account file's end-point word, with the record's id
  // before it where one folder holds many) and ".json".
  static std::string FileIn(const std::string& folder, const std::string& name) { return folder + name + ".json"; }
  // The tutorial progress file; empty before the account's paths are built.
  std::string TutorialFile() const {
    // Without the test a caller would get the bare name "GameTutorial.json", a path relative to
    // the working directory.
    if (GameTutorial_Database_Path.empty()) return {};
    return FileIn(GameTutorial_Database_Path, GameTutorial_EndPoint);
  }
  // The journal of save files written together (see SaveJournal); empty before the account's
  // paths are built.
  std::string PendingSavesJournal() const;

 private:
  // Polled by Update; it returns early until both gates are open and an id is known.
  void SetupPaths();
  // Fills what does not depend on the account, Main_Path included, so it must run before any
  // account path is joined.
  void SetFixedPaths();
  // Overwrites whatever the end-point fields held before Start.
  void SetEndPoints();
};

}  // namespace velmora
