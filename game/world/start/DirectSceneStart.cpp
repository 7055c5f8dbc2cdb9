/*
 * Starts the game directly in a named scene. Launch leaves a helper object that outlives the scene
 * load; its Update waits for the player profile and the local database path, hands over the active
 * account, raises the map-entry flag and destroys the helper.
 */
#include "game/world/start/DirectSceneStart.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Documents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/SaveFile.h"
#include "game/online/accounts/AccountListFile.h"
#include "game/online/accounts/PlayerProfiles_Local_Database.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"

namespace velmora {

VELMORA_COMPONENT(DirectSceneStart);

bool DirectSceneStart::Launch(const std::string& scene) {
  if (!Documents::SceneExists(scene)) {
    Log::Error("no scene \"", scene, "\" to start in");
    return false;
  }
  GameObject* o = GameObject::Create("DirectSceneStart");
  // Must come before LoadScene, or the helper would go with the old scene.
  DontDestroyOnLoad(o);
  o->AddComponent<DirectSceneStart>();
  Engine::current()->LoadScene(scene, false);
  return true;
}

void DirectSceneStart::Update() {
  PlayerDataProfile* profile = PlayerDataProfile::instance.get();
  Paths_Master* paths = Paths_Master::instance.get();
  if (!profile || !paths || paths->PlayerProfilesData_Local_Database_Path.empty()) return;
  PlayerProfiles_Local_Database list;
  std::string file = Paths_Master::FileIn(paths->PlayerProfilesData_Local_Database_Path, paths->PlayerProfiles_EndPoint);
  // An unreadable list and a list without an active account both end as -1.
  int active =
      SaveFile::Read(file, list) == LoadResult::Loaded ? AccountListFile::ActiveEntry(list, paths->Main_Path) : -1;
  if (active >= 0) {
    const auto& account = list.PlayerProfiles_Database_Profiles[static_cast<size_t>(active)];
    profile->Player_ID = account.AccountID;
    profile->Player_Name = account.AccountPlayerName;
  } else {
    Log::Warning("direct start: no active account on this device; nothing is saved");
  }
  // Raised with or without an account, because Gameplay_Master takes this flag as the sign to
  // start the car.
  profile->Check_Get_Player_OnGameplay = true;
  Destroy(gameObject());
}

}  // namespace velmora
