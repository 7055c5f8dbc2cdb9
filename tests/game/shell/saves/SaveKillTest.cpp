#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "engine/io/Files.h"
#include "engine/reflect/Fields.h"
#include "game/online/accounts/PlayerProfiles_Local_Database.h"
#include "support/EngineFixture.h"
#include "support/VelmoraBinary.h"

namespace {

namespace fs = std::filesystem;

// The game killed at random moments while it starts, creates a guest and saves, again and again
// on the same save folder: no file is ever half written, set aside or lost, and the account
// survives every kill. VELMORA_KILL_RUNS sets the number of kills (a few by default).
class SaveKill : public EngineFixture {
 protected:
  static int Runs() {
    const char* v = std::getenv("VELMORA_KILL_RUNS");
    return v && std::atoi(v) > 0 ? std::atoi(v) : 10;
  }
  // A script that keeps every save owner writing; the first one creates the guest before.
  std::string Script(bool firstRun) {
    std::string path = dataDir + (firstRun ? "/first.txt" : "/again.txt");
    std::ofstream s(path);
    if (firstRun)
      s << "2.5 click Canvas/GameStart_Container/GameStart_RegistrationOptions_Container/GuestButton\n"
           "3 click Canvas/PlayerProfilesOptions_GuestCreationMenu/ConfirmButton\n";
    for (int i = 0; i < 400; ++i) {
      const double t = 4.0 + i * 0.05;
      s << t << " set PlayerData_Master.Save_PlayerDataNow true\n"
        << t << " set PlayerCarsMaster.SaveNewCarsProfilesNow true\n"
        << t << " set PlayerProfilesMaster.Save_PlayerProfile_Local_DataNow true\n"
        << t << " set PlayerProfilesMaster.Save_PlayerProfile_Cloud_DataNow true\n";
    }
    s << "25 quit\n";
    return path;
  }
  // Starts the game on the save folder and kills it after the given time, or lets it finish.
  int Play(const std::string& script, std::chrono::microseconds killAfter, bool kill) {
    const pid_t pid = velmora::test::SpawnVelmora(
        {"--headless", "--data-dir", dataDir + "/saves", "--script", script}, dataDir + "/out.txt");
    if (pid < 0) return -1;
    if (kill) {
      std::this_thread::sleep_for(killAfter);
      ::kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }
  // Every save file is whole JSON; nothing was set aside.
  void ExpectEveryFileWhole(int run) {
    std::error_code ec;
    for (auto& e : fs::recursive_directory_iterator(dataDir + "/saves", ec)) {
      const std::string name = e.path().filename().string();
      if (!e.is_regular_file() || name.ends_with(velmora::Files::kTempSuffix)) continue;
      EXPECT_EQ(name.find(".corrupt"), std::string::npos) << "run " << run << ": " << e.path();
      if (e.path().extension() != ".json" || e.path().string().find("/CarsConfig/") != std::string::npos) continue;
      auto text = velmora::Files::ReadText(e.path().string());
      ASSERT_TRUE(text) << e.path();
      EXPECT_TRUE(velmora::reflect::Json::accept(*text)) << "run " << run << ": " << e.path() << " holds " << *text;
    }
  }
};

TEST_F(SaveKill, KillsAtRandomMomentsLoseNothing) {
  const std::string list = dataDir + "/saves/Resources/PlayerProfiles/PlayerProfilesData.json";
  const std::string first = Script(true), again = Script(false);
  const unsigned seed = std::random_device{}();
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> moment(0, 1500000);  // start-up, guest creation and saves
  std::string account;
  for (int run = 0; run < Runs(); ++run) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ", run " + std::to_string(run));
    const bool haveAccount = velmora::Files::Exists(list);
    Play(haveAccount ? again : first, std::chrono::microseconds(moment(rng)), true);
    ExpectEveryFileWhole(run);
    if (!velmora::Files::Exists(list)) {
      EXPECT_FALSE(haveAccount) << "the account list went away";
      continue;
    }
    velmora::PlayerProfiles_Local_Database read;
    ASSERT_TRUE(velmora::reflect::ReadText(*velmora::Files::ReadText(list), read));
    ASSERT_EQ(read.PlayerProfiles_Database_Profiles.size(), 1u);
    const std::string id = read.PlayerProfiles_Database_Profiles[0].AccountID;
    if (account.empty()) account = id;
    EXPECT_EQ(id, account) << "the same guest after every kill";
  }
  // Played through once more, the game starts with that account, and the temporary files that
  // kills left are gone.
  ASSERT_EQ(Play(velmora::Files::Exists(list) ? again : first, {}, false), 0);
  ExpectEveryFileWhole(Runs());
  std::error_code ec;
  for (auto& e : fs::recursive_directory_iterator(dataDir + "/saves", ec))
    EXPECT_FALSE(e.path().filename().string().ends_with(velmora::Files::kTempSuffix)) << e.path();
  velmora::PlayerProfiles_Local_Database read;
  ASSERT_TRUE(velmora::reflect::ReadText(*velmora::Files::ReadText(list), read));
  if (!account.empty()) EXPECT_EQ(read.ActiveAccountPlatformID, account);
  EXPECT_TRUE(velmora::Files::Exists(dataDir + "/saves/Resources/" + read.ActiveAccountPlatformID +
                                     "/PlayerData/PlayerData.json"));
}

}  // namespace
