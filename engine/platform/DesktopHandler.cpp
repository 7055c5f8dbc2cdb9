#include "engine/platform/DesktopHandler.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

extern char** environ;

namespace velmora {

bool DesktopHandler::IsWebAddress(const std::string& target) {
  const bool scheme = target.rfind("https://", 0) == 0 || target.rfind("http://", 0) == 0;
  const bool plain = std::none_of(target.begin(), target.end(), [](unsigned char c) { return c <= ' ' || c == 127; });
  return scheme && plain && target.size() > 8;
}

bool DesktopHandler::Open(const std::string& target) {
  // A file must be named by its absolute path, so no target can pass for an option.
  const bool file = !target.empty() && target[0] == '/' && Files::Exists(target) && !Files::IsDirectory(target);
  if (!IsWebAddress(target) && !file) {
    Log::Error("desktop handler: \"", target, "\" is neither a web address nor a file; not opened");
    return false;
  }
  if (command_.empty()) return false;
  std::vector<std::string> args = command_;
  args.push_back(target);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (int err = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ); err != 0) {
    Log::Error("desktop handler: could not start ", args[0], " (error ", err, ")");
    return false;
  }
  // Reaped off the main thread: a handler may stay open as long as the page or picture does.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace velmora
