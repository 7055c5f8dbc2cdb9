/*
 * Settles the folders the program writes to. The data path is worked out on first use from
 * XDG_DATA_HOME, else HOME, else the current directory, and stays until SetPersistentDataPath
 * replaces it; the cache path is worked out, and its folder created, on each call.
 */
#include "engine/platform/Application.h"

#include <cstdlib>

#include "engine/io/Files.h"

namespace velmora {
namespace {
std::string& dataPath() {
  static std::string p = Application::DefaultDataPath();
  return p;
}
}  // namespace

std::string Application::version() { return VELMORA_VERSION; }

std::string Application::DefaultDataPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::string(xdg) + "/velmora";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/velmora";
}

const std::string& Application::persistentDataPath() { return dataPath(); }

void Application::SetPersistentDataPath(const std::string& dir) {
  // Trailing slashes go, so "/data//" becomes "/data", but a lone "/" stays.
  std::string d = dir;
  while (d.size() > 1 && d.back() == '/') d.pop_back();
  dataPath() = d;
}

std::string Application::temporaryCachePath() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  std::string base = xdg && *xdg ? xdg : std::string(home && *home ? home : ".") + "/.cache";
  std::string p = base + "/velmora";
  Files::CreateDirectories(p);
  return p;
}

}  // namespace velmora
