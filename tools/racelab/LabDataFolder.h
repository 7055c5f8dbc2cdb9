#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/Application.h"

namespace velmora {

// A fresh, private data folder for one run of the lab, removed with it.
class LabDataFolder {
 public:
  LabDataFolder() {
    char tmpl[] = "/tmp/velmora-racelab-XXXXXX";
    if (const char* made = mkdtemp(tmpl)) path_ = made;
    Application::SetPersistentDataPath(path_);
  }
  ~LabDataFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  LabDataFolder(const LabDataFolder&) = delete;
  LabDataFolder& operator=(const LabDataFolder&) = delete;

 private:
  std::string path_;
};

}  // namespace velmora
