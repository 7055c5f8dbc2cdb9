#pragma once
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "support/EngineFixture.h"
#include "support/VelmoraBinary.h"

// Kills the game in the middle of one save and starts it again on the same saves: the game is held
// where it creates the temporary file of the save named, by a preloaded library, and killed there.
class KillFixture : public EngineFixture {
 protected:
  std::string Saves() { return dataDir + "/saves"; }
  std::string Script(const std::string& name, const std::string& lines) {
    std::string path = dataDir + "/" + name;
    std::ofstream(path) << lines;
    return path;
  }
  // The game headless on the saves, in the scene named (the home scene when none).
  pid_t Start(const std::string& script, const std::vector<std::string>& env = {}) {
    std::vector<std::string> args{"--headless", "--data-dir", Saves(), "--script", script};
    if (!scene.empty()) args.insert(args.end(), {"--scene", scene});
    return velmora::test::SpawnVelmora(args, dataDir + "/out.txt", true, env);
  }
  static int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }
  // True once the game waits for a reader at the pipe's other end.
  static bool Blocked(pid_t pid) {
    const std::string wchan = "/proc/" + std::to_string(pid) + "/wchan";
    for (int i = 0; i < 30000; ++i) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) return false;
      auto text = velmora::Files::ReadText(wchan);
      if (text && *text == "wait_for_partner") return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  // Runs the script until the game blocks writing the file named `heldAt`, kills it there, then
  // lets `again` start the game once more on the same saves.
  void KillWhileWriting(const std::string& heldAt, const std::string& script, const std::string& again) {
    const std::string pipe = dataDir + "/hold";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const pid_t game = Start(script, velmora::test::HoldWriteOf(heldAt, pipe));
    ASSERT_GT(game, 0);
    const bool held = Blocked(game);
    ::kill(game, SIGKILL);
    Wait(game);
    ASSERT_TRUE(held) << "the game never reached the save";
    ::unlink(pipe.c_str());
    ASSERT_EQ(Wait(Start(again)), 0);
  }

  std::string scene;
};
