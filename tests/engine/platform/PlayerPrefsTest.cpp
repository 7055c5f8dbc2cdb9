/*
 * Checks that preferences written through the static store come back with the right value and kind
 * after its file is read again. The tests share one pattern: change the store, call Reopen, then
 * read, so a pass depends on what reached the file and not on values still in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

using namespace velmora;

class PlayerPrefsTest : public EngineFixture {
 protected:
  // Another data folder and back makes the store read its file again, as a new run would.
  void Reopen() {
    Application::SetPersistentDataPath(dataDir + "/elsewhere");
    // The result is dropped on purpose: this lookup makes the store work in the other folder,
    // since two path changes with no access between them could go unnoticed.
    PlayerPrefs::HasKey("x");
    Application::SetPersistentDataPath(dataDir);
  }
};

TEST_F(PlayerPrefsTest, ValuesOfEachKindSurviveANewRun) {
  EXPECT_FALSE(PlayerPrefs::HasKey("gameIndex"));
  EXPECT_EQ(PlayerPrefs::GetInt("gameIndex", 7), 7);
  PlayerPrefs::SetInt("gameIndex", 2);
  PlayerPrefs::SetFloat("gameBank", 2000.5f);
  PlayerPrefs::SetString("name", "Sandstorm");
  Reopen();
  EXPECT_TRUE(PlayerPrefs::HasKey("gameIndex"));
  EXPECT_EQ(PlayerPrefs::GetInt("gameIndex"), 2);
  EXPECT_EQ(PlayerPrefs::GetFloat("gameBank"), 2000.5f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Sandstorm");
  // A key holds one kind: read as another it gives the default.
  EXPECT_EQ(PlayerPrefs::GetFloat("gameIndex", -1.0f), -1.0f);
  EXPECT_EQ(PlayerPrefs::GetInt("name", 5), 5);
  // Writing a float replaces the int 2 under the same key, so GetInt now falls back to 9.
  PlayerPrefs::SetFloat("gameIndex", 1.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("gameIndex", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetFloat("gameIndex"), 1.5f);
}

TEST_F(PlayerPrefsTest, DeletedKeysStayDeleted) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::DeleteKey("a");
  // Deleting an absent key must leave "b" intact.
  PlayerPrefs::DeleteKey("missing");
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
  PlayerPrefs::DeleteAll();
  Reopen();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, UnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
  // The first text is not JSON; the others parse but have the wrong shape: a top-level array, text
  // under "int", and a bare number as an entry.
  const char* bad[] = {"{not json", "[1, 2]", R"({"a": {"int": "text"}})", R"({"a": 3})"};
  for (const char* text : bad) {
    // Without this, a copy left by the previous round could be mistaken for this round's.
    std::filesystem::remove(PlayerPrefs::FilePath() + ".corrupt");
    ASSERT_TRUE(Files::WriteAtomic(PlayerPrefs::FilePath(), text));
    Reopen();
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("a")) << text;
    Reopen();
    EXPECT_EQ(Files::ReadText(PlayerPrefs::FilePath() + ".corrupt").value_or(""), text);
    // After a bad file the store must still accept and save new values.
    PlayerPrefs::SetInt("a", 4);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 4) << text;
    PlayerPrefs::DeleteAll();
  }
}
