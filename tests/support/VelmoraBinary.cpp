#include "support/VelmoraBinary.h"

#include <fcntl.h>
#include <spawn.h>

extern char** environ;

namespace velmora::test {

const char* VelmoraBinary() { return VELMORA_BINARY; }

pid_t SpawnVelmora(const std::vector<std::string>& args, const std::string& log, bool append) {
  std::vector<char*> argv{const_cast<char*>(VelmoraBinary())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, log.c_str(), O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0644);
  posix_spawn_file_actions_adddup2(&io, 1, 2);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, VelmoraBinary(), &io, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&io);
  return spawned == 0 ? pid : -1;
}

}  // namespace velmora::test
