/*
 * Runs the owner of the player data file against real files in a test folder. A test puts a
 * wallet, a broken file or nothing on disk, brings up the components with Bring and moves time on
 * with Run. It then compares the copies of the wallet held by the owner, the profile and the file.
 * Changes reach the owner through the profile: the Rewarded_ amounts are set first, then
 * CheckNewPlayer_Data asks for the fold.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "engine/io/SaveFile.h"
#include "game/online/accounts/PlayerProfilesMaster.h"
#include "game/shell/saves/Paths_Master.h"
#include "game/shell/saves/PlayerDataProfile.h"
#include "game/shell/saves/PlayerData_Master.h"
#include "support/PlayerDataFixture.h"

using namespace velmora;

using PlayerDataMasterTest = PlayerDataFixture;

TEST_F(PlayerDataMasterTest, StoredWalletIsLoadedShownAndRewritten) {
  Store(PlayerData_Database(12, 1234567, 300, 40, 9, 2));
  // Loading writes the same values back, so only the file's time can show the rewrite. Ageing the
  // file by an hour keeps the comparison clear of coarse file clocks.
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  auto before = std::filesystem::last_write_time(file);
  auto* accounts = GameObject::Create("Accounts")->AddComponent<PlayerProfilesMaster>();
  accounts->SetEnabled(false);
  Bring();
  Run(0.3f);
  EXPECT_EQ(owner->Player_Money, 1234567);
  EXPECT_EQ(accounts->_PlayerProfile_Money, "1234567");
  EXPECT_EQ(accounts->_PlayerProfile_Rank, "2");
  EXPECT_EQ(owner->CurrentPlayer_XP_Points, 40);
  EXPECT_EQ(profile->Player_Golds, 12);
  EXPECT_EQ(profile->Player_Rank, 2);
  EXPECT_EQ(owner->PlayerMoneyText->text, "1,234,567");
  EXPECT_GT(std::filesystem::last_write_time(file), before);
  EXPECT_EQ(Stored(), PlayerData_Database(12, 1234567, 300, 40, 9, 2));
}

TEST_F(PlayerDataMasterTest, PendingChargeIsFoldedOnceAfterReadiness) {
  Store(PlayerData_Database(0, 1200, 0, 0, 0, 0));
  Bring();
  Run(0.3f);
  ASSERT_EQ(owner->Player_Money, 1200);

  // Within a second of the load's save the change waits on the profile.
  profile->Player_Money -= 500;
  // The spender lowers the profile's money itself and posts the same amount as pending. The
  // profile shows 700 at once, while the owner stays at 1200 until the fold.
  profile->Rewarded_Money = -500;
  profile->CheckNewPlayer_Data = true;
  Run(0.3f);
  EXPECT_TRUE(profile->CheckNewPlayer_Data);
  EXPECT_EQ(owner->Player_Money, 1200);
  EXPECT_EQ(profile->Player_Money, 700);

  // Now 1.6 seconds in, the hold is over. A result of 700 rather than 200 shows the charge was
  // counted once.
  Run(1.0f);
  EXPECT_FALSE(profile->CheckNewPlayer_Data);
  EXPECT_EQ(profile->Rewarded_Money, 0);
  EXPECT_EQ(owner->Player_Money, 700);
  EXPECT_EQ(profile->Player_Money, 700);
  EXPECT_EQ(Stored().Player_Money, 700);

  // The flag goes up with nothing pending, so a charge that had not been cleared would be taken
  // again here.
  profile->CheckNewPlayer_Data = true;
  Run(2.0f);
  EXPECT_EQ(owner->Player_Money, 700);
  EXPECT_EQ(Stored().Player_Money, 700);
}

TEST_F(PlayerDataMasterTest, NewAccountFolderIsCreatedAndFirstFoldWritesTheFile) {
  Bring(250);
  Run(0.3f);
  EXPECT_TRUE(Files::IsDirectory(folder));
  EXPECT_FALSE(Files::Exists(file));
  EXPECT_EQ(owner->Player_Money, 250);

  // Loading made only the folder. The fold writes the first file, with 3 golds beside the starting
  // money of 250.
  profile->Rewarded_Golds = 3;
  profile->CheckNewPlayer_Data = true;
  Run(1.0f);
  EXPECT_EQ(Stored(), PlayerData_Database(3, 250, 0, 0, 0, 0));
}

TEST_F(PlayerDataMasterTest, FolderWithoutTheFile) {
  struct Case {
    const char* name;
    const char* otherFile;
    int wantMoney, wantXp;
  } cases[] = {
      {"other files keep the wallet", "GasData.json", 900, 70},
      {"empty folder zeroes golds, money and rank", nullptr, 0, 70},
  };
  for (const auto& c : cases) {
    std::filesystem::remove_all(dataDir + "/Resources");
    std::filesystem::create_directories(folder);
    if (c.otherFile) std::ofstream(folder + c.otherFile) << "{}";
    Bring(900);
    owner->Player_XP_Points = 70;
    owner->Player_Rank = 4;
    Run(0.3f);
    EXPECT_EQ(owner->Player_Money, c.wantMoney) << c.name;
    EXPECT_EQ(owner->Player_XP_Points, c.wantXp) << c.name;
    // Rank goes with the money: 4 stays beside 900 and becomes 0 when the wallet is zeroed. XP
    // keeps its 70 in both cases.
    EXPECT_EQ(owner->Player_Rank, c.wantMoney ? 4 : 0) << c.name;
    EXPECT_FALSE(Files::Exists(file)) << c.name;
    // A second profile removes itself while an earlier one lives, so the old objects must be gone
    // before the next case. The short run lets the destruction take effect.
    for (auto* o : {profile->gameObject(), paths->gameObject(), owner->gameObject()}) Destroy(o);
    Run(0.05f);
  }
}

TEST_F(PlayerDataMasterTest, CorruptFileIsSetAsideAndTheWalletKept) {
  std::filesystem::create_directories(folder);
  // The closing brace is left out, so the text is not valid JSON and its 5 must not reach the
  // wallet.
  std::ofstream(file) << "{\"Player_Money\": 5";
  LogCapture log;
  Bring(40);
  Run(0.3f);
  EXPECT_EQ(owner->Player_Money, 40);
  EXPECT_TRUE(Files::Exists(file + ".corrupt"));
  EXPECT_TRUE(log.Contains(".corrupt"));
}

TEST_F(PlayerDataMasterTest, NewAccountIdReadsTheNewFolder) {
  Store(PlayerData_Database(1, 100, 0, 0, 0, 0));
  std::string second = dataDir + "/Resources/acct2/PlayerData/";
  std::filesystem::create_directories(second);
  ASSERT_TRUE(SaveFile::Write(second + "PlayerData.json", PlayerData_Database(2, 222, 0, 0, 0, 1)));
  Bring();
  Run(0.3f);
  ASSERT_EQ(owner->Player_Money, 100);

  paths->ActivePlayerProfile_ID = "acct2";
  paths->setupPathsActivated = paths->setupPaths = true;
  Run(0.3f);
  EXPECT_EQ(owner->PlayerData_Database_Path, second);
  EXPECT_EQ(owner->Player_Money, 222);
  EXPECT_EQ(profile->Player_Rank, 1);
  // Stored reads the first account's file, which must still hold 100 after the switch.
  EXPECT_EQ(Stored().Player_Money, 100) << "the first account's file is left alone";
}

TEST_F(PlayerDataMasterTest, SecondProfileRemovesItself) {
  auto* first = GameObject::Create("Profile")->AddComponent<PlayerDataProfile>();
  GameObject* copy = GameObject::Create("Profile");
  copy->AddComponent<PlayerDataProfile>();
  Run(0.05f);
  EXPECT_EQ(PlayerDataProfile::instance.get(), first);
  EXPECT_TRUE(first->gameObject()->isPersistent());
  EXPECT_EQ(engine->RootObjects().size(), 1u);
}
