#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace velmora::test {

// The game program built beside the tests, for tests that run it as a player would.
const char* VelmoraBinary();

// Starts the game with these arguments, its output going to log (appended to when asked), with
// these "NAME=value" entries added to its environment; the process id, or -1.
pid_t SpawnVelmora(const std::vector<std::string>& args, const std::string& log, bool append = false,
                   const std::vector<std::string>& env = {});

// The environment for SpawnVelmora that stops the game where it creates the temporary file for
// the file named file, in the opening of the pipe fifo (made by the caller).
std::vector<std::string> HoldWriteOf(const std::string& file, const std::string& fifo);

}  // namespace velmora::test
