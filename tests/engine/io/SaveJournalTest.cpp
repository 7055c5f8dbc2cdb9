/*
 * Checks that SaveJournal changes several files together or none of them. The fixture makes an
 * account folder with two files of known content; the tests then call WriteTogether, or write a
 * journal by hand as a killed run would leave it and call Recover. A journal is a JSON list of
 * path and text entries. It is gone once applied, and one that can't be applied whole moves to a
 * .corrupt name with the files unchanged.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/SaveJournal.h"
#include "engine/reflect/Codecs.h"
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
  // A missing file reads as "none", so it can't be mistaken for one that still holds its old text.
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
  // This call names only y.json, so the newer x can come only from the journal left behind, which
  // must be applied before a new one takes its place.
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
      {"nested 100,000 levels deep", "[" + std::string(100000, '[') + std::string(100000, ']') + "]"},
  };
  // The two paths outside the account lead to the same file, since root()/../elsewhere.json is
  // dataDir/elsewhere.json; one check below covers both.
  for (const Case& c : cases) {
    Files::WriteAtomic(journal(), c.text);
    SaveJournal::Recover(journal(), root());
    EXPECT_FALSE(Files::Exists(journal())) << c.name;
    EXPECT_TRUE(Files::Exists(journal() + ".corrupt")) << c.name;
    EXPECT_FALSE(Files::Exists(dataDir + "/elsewhere.json")) << c.name;
    EXPECT_EQ(Read("x.json"), "old x") << c.name;
    // Removed so that the next case can't pass on the copy this one left.
    Files::RemoveAll(journal() + ".corrupt");
  }
  // The same limit holds for a direct save, not only for a journal read back from disk.
  EXPECT_FALSE(SaveJournal::WriteTogether(journal(), root(), {{dataDir + "/elsewhere.json", "bad"}}));
  EXPECT_FALSE(Files::Exists(dataDir + "/elsewhere.json"));
}

// An entry that can't be written keeps every other one from being applied alone: the journal is
// set aside whole, and the next save goes through.
TEST_F(SaveJournalTest, AJournalWithAnEntryThatCantBeWrittenIsSetAsideWholeAndSavesGoOn) {
  // The good entry comes first, so applying entries one by one would already have changed x.json
  // when the bad one is reached.
  const std::string good = R"({"path":")" + root() + R"(/a/x.json","text":"new x"},)";
  struct Case {
    const char* name;
    std::string entry;
    const char* logged;
  } cases[] = {
      {"a folder that doesn't exist", R"({"path":")" + root() + R"(/none/y.json","text":"new y"})",
       "in a folder that doesn't exist"},
      {"the account folder itself", R"({"path":")" + root() + R"(","text":"new y"})", "which is no file"},
      {"a folder", R"({"path":")" + root() + R"(/a","text":"new y"})", "a folder"},
      {"a NUL byte", R"({"path":")" + root() + R"(/a/y.json\u0000.txt","text":"new y"})", "NUL byte"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Files::WriteAtomic(journal(), "[" + good + c.entry + "]");
    velmora::LogCapture log;
    SaveJournal::Recover(journal(), root());
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_FALSE(Files::Exists(journal()));
    EXPECT_TRUE(Files::Exists(journal() + ".corrupt"));
    EXPECT_EQ(Read("x.json"), "old x") << "nothing applied of a journal that can't be applied whole";
    EXPECT_EQ(Read("y.json"), "old y");
    // Setting the bad journal aside frees its name; left in place, it would stand in the way of
    // each later save.
    ASSERT_TRUE(SaveJournal::WriteTogether(journal(), root(), {{root() + "/a/y.json", "newer y"}}));
    EXPECT_EQ(Read("y.json"), "newer y");
    // Puts y.json back, since the next case expects the old text again.
    Files::WriteAtomic(root() + "/a/y.json", "old y");
    Files::RemoveAll(journal() + ".corrupt");
  }
  EXPECT_FALSE(SaveJournal::WriteTogether(journal(), root(), {{root() + "/none/y.json", "x"}, {root() + "/a/x.json", "x"}}));
  EXPECT_EQ(Read("x.json"), "old x");
}

}  // namespace
