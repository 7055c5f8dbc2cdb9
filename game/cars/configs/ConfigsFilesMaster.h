#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Writes the packaged car config texts into the data folder, where the cars read them.
class ConfigsFilesMaster : public Component {
 public:
  static inline Ref<ConfigsFilesMaster> instance;

  // Packaged paths of the config texts; each is written under its own last name.
  std::vector<std::string> RacingsConfigs;
  std::vector<std::string> DriftingConfigs;
  std::vector<std::string> TiresConfigs;
  std::string CarsConfigsFilePath;
  bool CreateFoldersNow = false;
  bool CreateConfigsFilesNow = false;

  VELMORA_FIELDS(ConfigsFilesMaster, RacingsConfigs, DriftingConfigs, TiresConfigs)

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

 private:
  void CreateFolders();
  void CreateConfigsFiles();
  void WriteSet(const std::vector<std::string>& assets, const std::string& folder);
};

}  // namespace velmora
