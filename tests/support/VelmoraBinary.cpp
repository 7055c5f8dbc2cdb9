/*
 * Starts the game program as a child process with its output and errors in one log, and prepares
 * the environment entries that make it stop at a chosen write. HoldWriteOf only builds those
 * entries; they act once passed to SpawnVelmora as env. Nothing here waits for the child.
 */
#include "support/VelmoraBinary.h"

#include <fcntl.h>
#include <spawn.h>

#include <algorithm>
#include <cstring>

extern char** environ;

namespace velmora::test {

const char* VelmoraBinary() { return VELMORA_BINARY; }

pid_t SpawnVelmora(const std::vector<std::string>& args, const std::string& log, bool append,
                   const std::vector<std::string>& env) {
  std::vector<char*> argv{const_cast<char*>(VelmoraBinary())};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, log.c_str(), O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0644);
  // Errors join the output only after 1 is open on the log: the actions run in the order they were
  // added.
  posix_spawn_file_actions_adddup2(&io, 1, 2);
  std::vector<std::string> added = env;
  std::vector<char*> envp;
  auto preload = std::find_if(added.begin(), added.end(), [](const std::string& a) { return a.starts_with("LD_PRELOAD="); });
  for (char** e = environ; *e; ++e) {
    // A preload asked for goes before the one already set.
    if (preload != added.end() && std::strncmp(*e, "LD_PRELOAD=", 11) == 0) *preload += std::string(":") + (*e + 11);
    else envp.push_back(*e);
  }
  // Pointers are taken only after the loop, since lengthening the preload entry can move its text.
  for (std::string& a : added) envp.push_back(a.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, VelmoraBinary(), &io, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&io);
  return spawned == 0 ? pid : -1;
}

std::vector<std::string> HoldWriteOf(const std::string& file, const std::string& fifo) {
  return {std::string("LD_PRELOAD=") + VELMORA_HOLD_WRITE, "VELMORA_HOLD_WRITE=" + file, "VELMORA_HOLD_FIFO=" + fifo};
}

}  // namespace velmora::test
