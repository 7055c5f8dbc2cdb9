#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/SaveJournal.h"
#include "support/EngineFixture.h"

using velmora::Files;
using velmora::SaveJournal;

namespace {

class SaveJournalTest : public EngineFixture {
 protected:
  std::string root() { return dataDir + "/account"; }
  std::string journal() { return root() + "/Pending.json"; }
  void SetUp() override {
    EngineFixture::SetUp();
    Files::CreateDirectories(root() + "/a");
    Files::WriteAtomic(root() + "/a/x.json", "old x");
    Files::WriteAtomic(root() + "/a/y.json", "old y");
  }
  std::string Read(const std::string& name) { return Files::ReadText(root() + "/a/" + name).value_or("none"); }
};

TEST_F(SaveJournalTest, FilesChangeTogetherAndTheJournalGoes) {
  ASSERT_TRUE(SaveJournal::WriteTogether(journal(), root(),
                                         {{root() + "/a/x.json", "new x"}, {root() + "/a/y.json", "new y"}}));
  EXPECT_EQ(Read("x.json"), "new x");
  EXPECT_EQ(Read("y.json"), "new y");
  EXPECT_FALSE(Files::Exists(journal()));
}

TEST_F(SaveJournalTest, AJournalLeftByAKillIsFinished) {
  Files::WriteAtomic(journal(), R"([{"path":")" + root() + R"(/a/x.json","text":"new x"},)"
                                R"({"path":")" + root() + R"(/a/y.json","text":"new y"}])");
  SaveJournal::Recover(journal(), root());
  EXPECT_EQ(Read("x.json"), "new x");
  EXPECT_EQ(Read("y.json"), "new y");
  EXPECT_FALSE(Files::Exists(journal()));
  // A later save finishes an earlier one first rather than writing over it.
  Files::WriteAtomic(journal(), R"([{"path":")" + root() + R"(/a/x.json","text":"newer x"}])");
  ASSERT_TRUE(SaveJournal::WriteTogether(journal(), root(), {{root() + "/a/y.json", "newer y"}}));
  EXPECT_EQ(Read("x.json"), "newer x");
  EXPECT_EQ(Read("y.json"), "newer y");
}

TEST_F(SaveJournalTest, WhatCantBeFinishedSafelyIsSetAside) {
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"not a list", R"({"path":"x"})"},
      {"an entry without its text", R"([{"path":")" + root() + R"(/a/x.json"}])"},
      {"a file outside the account", R"([{"path":")" + dataDir + R"(/elsewhere.json","text":"bad"}])"},
      {"a way out of the account", R"([{"path":")" + root() + R"(/../elsewhere.json","text":"bad"}])"},
  };
  for (const Case& c : cases) {
    Files::WriteAtomic(journal(), c.text);
    SaveJournal::Recover(journal(), root());
    EXPECT_FALSE(Files::Exists(journal())) << c.name;
    EXPECT_TRUE(Files::Exists(journal() + ".corrupt")) << c.name;
    EXPECT_FALSE(Files::Exists(dataDir + "/elsewhere.json")) << c.name;
    EXPECT_EQ(Read("x.json"), "old x") << c.name;
    Files::RemoveAll(journal() + ".corrupt");
  }
  EXPECT_FALSE(SaveJournal::WriteTogether(journal(), root(), {{dataDir + "/elsewhere.json", "bad"}}));
  EXPECT_FALSE(Files::Exists(dataDir + "/elsewhere.json"));
}

}  // namespace
