/*
 * Creates the persistent objects when no player profile exists yet, and does nothing in later
 * scenes where one does. Start raises the search flag, and Update turns it into a load flag
 * handled in the same call.
 */
#include "game/shell/startup/Shared_Profiles_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/shell/saves/PlayerDataProfile.h"

namespace velmora {

VELMORA_COMPONENT(Shared_Profiles_Master);

void Shared_Profiles_Master::Awake() {
  if (!instance) instance = this;
}

void Shared_Profiles_Master::Start() { SearchForProfiles = true; }

void Shared_Profiles_Master::Update() {
  if (SearchForProfiles) {
    // The player profile stands for the whole set: if it exists, none of the others is created
    // either.
    if (!PlayerDataProfile::instance) LoadProfiles = true;
    SearchForProfiles = false;
  }
  if (LoadProfiles) {
    Create(MusicMasterObj, "MusicMasterObj");
    Create(LoadingScreenMasterObj, "LoadingScreenMasterObj");
    if (LoadWaterMark) Create(WaterMarkObj, "WaterMarkObj");
    Create(PlayerDataProfileObj, "PlayerDataProfileObj");
    Create(RacingDataProfileObj, "RacingDataProfileObj");
    Create(NetworkObj, "NetworkObj");
    LoadProfiles = false;
  }
}

void Shared_Profiles_Master::Create(const TemplateRef& t, const char* what) {
  const Template* doc = t.get();
  if (!doc) {
    // A missing template is logged by name and skipped, so the remaining objects are still
    // created.
    Log::Error("persistent objects: ", what, " has no template (\"", t.path, "\")");
    return;
  }
  Instantiate(doc);
}

}  // namespace velmora
