#pragma once
// A scratch folder under /tmp for the saves and anything a bench writes, set as the persistent
// data path so that no bench touches a player's saves; it goes with the object. Benches print
// their own lines, so the log is quiet.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace velmora {

class BenchFolder {
 public:
  // Ends the program where no folder can be made: the saves would go elsewhere.
  BenchFolder() {
    char dir[] = "/tmp/velmora-bench-XXXXXX";
    if (!mkdtemp(dir)) {
      std::perror("bench: no scratch folder could be made");
      std::exit(1);
    }
    dir_ = dir;
    Application::SetPersistentDataPath(dir_);
    Log::SetQuiet(true);
  }
  ~BenchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  const std::string& dir() const { return dir_; }

  // The sub folder name, emptied, as the persistent data path: a row that starts from no saves.
  std::string Fresh(const std::string& name) const {
    const std::string sub = dir_ + "/" + name;
    std::error_code ec;
    std::filesystem::remove_all(sub, ec);
    std::filesystem::create_directories(sub, ec);
    Application::SetPersistentDataPath(sub);
    return sub;
  }

 private:
  std::string dir_;
};

}  // namespace velmora
