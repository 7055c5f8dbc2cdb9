#include "game/cars/configs/ConfigsFilesMaster.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "game/online/accounts/AccountEvents.h"
#include "game/shell/saves/Paths_Master.h"

namespace velmora {

VELMORA_COMPONENT(ConfigsFilesMaster);

// The device's first account gets its car config files.
[[maybe_unused]] static const bool createOnFirstAccount = AccountEvents::OnFirstAccount([] {
  if (auto* configs = ConfigsFilesMaster::instance.get()) configs->CreateConfigsFilesNow = true;
});

void ConfigsFilesMaster::Awake() {
  if (!instance) instance = this;
}

void ConfigsFilesMaster::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void ConfigsFilesMaster::Start() {
  CarsConfigsFilePath = Application::persistentDataPath() + "/CarsConfig/";
  CreateFoldersNow = true;
}

void ConfigsFilesMaster::Update() {
  if (CreateFoldersNow) CreateFolders();
  if (CreateConfigsFilesNow) CreateConfigsFiles();
}

void ConfigsFilesMaster::CreateFolders() {
  for (const char* folder : {"/RacingConfigs/", "/DriftingConfigs/", "/TiresConfigs/"})
    Files::CreateDirectories(CarsConfigsFilePath + folder);
  // A car spawned on the first run before the timed write would find no files and no grip,
  // and after an update it would read the old ones: the files are written at once as well.
  CreateConfigsFiles();
  Invoke(0.75f, [this] { CreateConfigsFilesNow = true; });
  CreateFoldersNow = false;
}

void ConfigsFilesMaster::WriteSet(const std::vector<std::string>& assets, const std::string& folder) {
  for (const std::string& path : assets) {
    const std::string name = path.substr(path.find_last_of('/') + 1);
    auto text = Assets::ReadText(path);
    if (!text) {
      Log::Error("ConfigsFilesMaster: no packaged config at \"", path, "\"");
      continue;
    }
    if (!Files::WriteAtomic(Paths_Master::FileIn(CarsConfigsFilePath + folder, name), *text)) {
      Log::Error("ConfigsFilesMaster: cannot write ", Paths_Master::FileIn(CarsConfigsFilePath + folder, name));
      continue;
    }
    Log::Info(name, ".json | has been written");
  }
}

void ConfigsFilesMaster::CreateConfigsFiles() {
  WriteSet(RacingsConfigs, "/RacingConfigs/");
  WriteSet(DriftingConfigs, "/DriftingConfigs/");
  WriteSet(TiresConfigs, "/TiresConfigs/");
  Log::Info("All Configs Has Been Written");
  CreateConfigsFilesNow = false;
}

}  // namespace velmora
