#include "game/world/tutorial/Tutorial_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/io/SaveFile.h"
#include "game/shell/saves/Paths_Master.h"

namespace velmora {

VELMORA_COMPONENT(Tutorial_Master);

void Tutorial_Master::Awake() {
  if (!instance) instance = this;
}

void Tutorial_Master::Update() { Tutorial_Master_SaveData(); }

void Tutorial_Master::Tutorial_Master_SaveData() {
  if (!Tutorial_SaveNow) return;
  Paths_Master* paths = Paths_Master::instance.get();
  // The account's folder is not known yet: keep the request for a later frame.
  if (!paths || paths->GameTutorial_Database_Path.empty()) return;
  Tutorial_Database record{IntroRaceTutorialsIndx, GarageTutorialsIndx, GameplayTutorialsIndx,
                           isTutorialsCompleted_Indx, FirstRaceTutorialsIndx, TiresRenewTutorialsIndx,
                           newTutorialActive};
  Files::CreateDirectories(paths->GameTutorial_Database_Path);
  std::string file = paths->GameTutorial_Database_Path + paths->GameTutorial_EndPoint + ".json";
  if (!SaveFile::Write(file, record)) Log::Error("tutorial progress not written: ", file);
  Tutorial_SaveNow = false;
}

}  // namespace velmora
