#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace velmora::test {

// The game program built beside the tests, for tests that run it as a player would.
const char* VelmoraBinary();

// Starts the game with these arguments, its output going to log (appended to when asked);
// the process id, or -1.
pid_t SpawnVelmora(const std::vector<std::string>& args, const std::string& log, bool append = false);

}  // namespace velmora::test
