/*
 * Checks how structs with declared fields are saved as JSON and read back, and what happens to
 * files that can't be read as a save. Most tests put a file in dataDir, call SaveFile::Read and
 * compare three things: the LoadResult, the struct, and what is left on disk. Values that don't
 * fit are adjusted and the file still counts as loaded, while a file refused as a whole leaves the
 * struct untouched and is moved to a .corrupt name. LogCapture holds the messages of one case at a
 * time, so it is created just before the read it watches.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/io/SaveFile.h"
#include "engine/reflect/Fields.h"
#include "support/EngineFixture.h"
#include "support/NoAccessOverride.h"

using namespace velmora;

namespace {
struct Inner {
  int a = 0;
  VELMORA_FIELDS(Inner, a)
};
// The fields are not in alphabetical order, so the written text shows whether declared order is
// kept. keptDefault has a value other than zero, which tells a default left alone from a field
// that was cleared.
struct Sample {
  int zeta = 0;
  float alpha = 0;
  std::string name;
  std::vector<int> flags;
  Inner inner;
  std::vector<Inner> items;
  int keptDefault = 42;
  VELMORA_FIELDS(Sample, zeta, alpha, name, flags, inner, items, keptDefault)
};
struct Numbers {
  int count = 7;
  float level = 0.5f;
  uint8_t byte = 1;
  std::vector<int> list;
  Inner inner;
  VELMORA_FIELDS(Numbers, count, level, byte, list, inner)
};
using SaveFileTest = EngineFixture;
}  // namespace

TEST_F(SaveFileTest, WriterKeepsDeclaredOrderAndReaderKeepsDefaults) {
  Sample s;
  s.zeta = 3;
  s.alpha = 0.4f;
  s.name = "x\"y";
  s.flags = {1, 0};
  s.items = {Inner{5}};
  // The float is written as 0.4, the shortest text that reads back as the same float, not as its
  // longer double value.
  EXPECT_EQ(reflect::WriteText(s),
            R"({"zeta":3,"alpha":0.4,"name":"x\"y","flags":[1,0],"inner":{"a":0},"items":[{"a":5}],"keptDefault":42})");
  Sample r;
  // A key with no matching field is skipped, and fields the text doesn't name keep what the struct
  // held before.
  ASSERT_TRUE(reflect::ReadText(R"({"alpha":2,"unknown":[1],"items":[],"name":"n"})", r));
  EXPECT_EQ(r.alpha, 2.0f);
  EXPECT_EQ(r.name, "n");
  EXPECT_TRUE(r.items.empty());
  EXPECT_EQ(r.keptDefault, 42);
}

TEST_F(SaveFileTest, AtomicWriteReplacesWholeAndCorruptFileIsKeptAside) {
  std::string path = dataDir + "/Sample.json";
  Sample s;
  s.zeta = 9;
  ASSERT_TRUE(SaveFile::Write(path, s));
  Sample r;
  EXPECT_EQ(SaveFile::Read(path, r), LoadResult::Loaded);
  EXPECT_EQ(r.zeta, 9);
  // The exact listing also proves that no temporary file stays behind after a successful write.
  EXPECT_EQ(Files::ListFiles(dataDir), std::vector<std::string>{"Sample.json"});

  // The stream is a temporary, so the text is flushed and the file closed at the end of this
  // statement, before Read opens it.
  std::ofstream(path) << "{\"zeta\": 1,";  // cut short
  LogCapture log;
  Sample c;
  // The broken text sets zeta to 1 before it ends, so a -1 that survives shows that nothing is
  // applied from a document that fails to parse.
  c.zeta = -1;
  EXPECT_EQ(SaveFile::Read(path, c), LoadResult::Corrupt);
  EXPECT_EQ(c.zeta, -1);
  EXPECT_FALSE(Files::Exists(path));
  EXPECT_TRUE(Files::Exists(path + ".corrupt"));
  EXPECT_TRUE(log.Contains(".corrupt"));
  EXPECT_EQ(SaveFile::Read(dataDir + "/none.json", c), LoadResult::Missing);
  // Write does not create missing folders: the folder "no" doesn't exist, so the call fails.
  EXPECT_FALSE(SaveFile::Write(dataDir + "/no/folder.json", s));
}

TEST_F(SaveFileTest, SafeNamesAndContainment) {
  for (const char* ok : {"guest_123", "Player-1", "Car.2", "Player_#8817.5", "a.b+c@mail.com"}) EXPECT_TRUE(SafePath::IsSafeName(ok)) << ok;
  for (const char* bad : {"", ".", "..", "a/b", "../x", "a\\b", "x\ny"}) EXPECT_FALSE(SafePath::IsSafeName(bad)) << bad;
  EXPECT_TRUE(SafePath::IsInside(dataDir, dataDir + "/Resources/abc"));
  // The path starts with the folder's text but climbs out through "..", so it must be resolved
  // before it is compared.
  EXPECT_FALSE(SafePath::IsInside(dataDir + "/Resources", dataDir + "/Resources/../x"));
  // "Res" is a prefix of "Resources" as text only; containment goes by whole folder names.
  EXPECT_FALSE(SafePath::IsInside(dataDir + "/Res", dataDir + "/Resources"));
}

// Each hostile value is fitted or refused where it is read, with one line naming file and field.
TEST_F(SaveFileTest, NumbersOutOfRangeOrOfTheWrongKindAreFittedAndReported) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  constexpr float kFloatMax = std::numeric_limits<float>::max();
  struct Case {
    const char* text;
    Numbers expected;
    const char* logged;  // empty: nothing to say
  };
  // Builds the expected struct from the defaults plus one change, so each case also checks that
  // the other fields are left alone.
  auto with = [](auto change) {
    Numbers n;
    change(n);
    return n;
  };
  // Numbers out of range go to the nearest limit: 300 in a byte gives 255, and -1 gives 0. A
  // fraction is cut without a message, 2.75 to 2. A field of the wrong type keeps its default, but
  // a bad list element becomes 0 so that those after it keep their places: [1,"x",3] reads as 1,
  // 0, 3.
  const Case cases[] = {
      {R"({"count":3000000000})", with([](Numbers& n) { n.count = kMax; }), "count 3000000000 is out of range"},
      {R"({"count":-3000000000})", with([](Numbers& n) { n.count = kMin; }), "count -3000000000 is out of range"},
      {R"({"count":18446744073709551615})", with([](Numbers& n) { n.count = kMax; }),
       "count 18446744073709551615 is out of range"},
      {R"({"count":1e300})", with([](Numbers& n) { n.count = kMax; }), "count 1e+300 is out of range"},
      {R"({"count":-1e300})", with([](Numbers& n) { n.count = kMin; }), "count -1e+300 is out of range"},
      {R"({"count":2.75})", with([](Numbers& n) { n.count = 2; }), ""},
      {R"({"count":"many"})", Numbers{}, "count has the wrong type"},
      {R"({"level":1e300})", with([](Numbers& n) { n.level = kFloatMax; }), "level 1e+300 is out of range"},
      {R"({"level":-1e300})", with([](Numbers& n) { n.level = -kFloatMax; }),
       "level -1e+300 is out of range; set to -3.4028235e+38"},
      {R"({"level":null})", Numbers{}, "level has the wrong type"},
      {R"({"byte":300})", with([](Numbers& n) { n.byte = 255; }), "byte 300 is out of range"},
      {R"({"byte":-1})", with([](Numbers& n) { n.byte = 0; }), "byte -1 is out of range"},
      {R"({"list":[1,"x",3]})", with([](Numbers& n) { n.list = {1, 0, 3}; }), "list[1] has the wrong type"},
      {R"({"inner":{"a":9999999999}})", with([](Numbers& n) { n.inner.a = kMax; }), "inner.a 9999999999"},
      {R"({"inner":[1]})", Numbers{}, "inner has the wrong type"},
  };
  const std::string path = dataDir + "/Numbers.json";
  for (const Case& c : cases) {
    std::ofstream(path) << c.text;
    LogCapture log;
    Numbers read;
    ASSERT_EQ(SaveFile::Read(path, read), LoadResult::Loaded) << c.text;
    // Comparing the written text covers every declared field at once, nested ones included.
    EXPECT_EQ(reflect::WriteText(read), reflect::WriteText(c.expected)) << c.text;
    if (*c.logged) {
      ASSERT_EQ(log.lines().size(), 1u) << c.text;
      EXPECT_TRUE(log.Contains(path + ": " + c.logged)) << log.lines()[0];
    } else {
      EXPECT_TRUE(log.lines().empty()) << c.text;
    }
  }
}

TEST_F(SaveFileTest, EveryUnreadableCopyIsKeptAndAFolderInAFilesPlaceIsSetAside) {
  const std::string path = dataDir + "/Sample.json";
  // "[]" is valid JSON but not an object, so it counts as corrupt like the two that don't parse.
  for (const char* text : {"{", "[]", "not json"}) {
    std::ofstream(path) << text;
    Sample s;
    EXPECT_EQ(SaveFile::Read(path, s), LoadResult::Corrupt);
  }
  EXPECT_EQ(Files::ListFiles(dataDir),
            (std::vector<std::string>{"Sample.json.corrupt", "Sample.json.corrupt.2", "Sample.json.corrupt.3"}));
  // The second text sits under the second name, so a later bad copy takes the next free number and
  // never replaces an earlier one.
  EXPECT_EQ(Files::ReadText(path + ".corrupt.2"), "[]");

  ASSERT_TRUE(Files::CreateDirectories(dataDir + "/Folder.json/inside"));
  LogCapture log;
  Sample s;
  EXPECT_EQ(SaveFile::Read(dataDir + "/Folder.json", s), LoadResult::Corrupt);
  EXPECT_TRUE(log.Contains("is a folder"));
  EXPECT_TRUE(Files::IsDirectory(dataDir + "/Folder.json.corrupt/inside"));
}

TEST_F(SaveFileTest, ManyBadValuesGiveAFewLinesAndACount) {
  std::string text = "{\"list\":[";
  for (int i = 0; i < 50; ++i) text += std::string(i ? "," : "") + "\"x\"";
  text += "]}";
  std::ofstream(dataDir + "/Many.json") << text;
  LogCapture log;
  Numbers n;
  ASSERT_EQ(SaveFile::Read(dataDir + "/Many.json", n), LoadResult::Loaded);
  // The one line beyond the limit is the summary. Of the 50 bad elements 30 are only counted
  // there, so 20 get a line of their own.
  EXPECT_EQ(log.lines().size(), static_cast<size_t>(SaveReadReport::kLinesPerFile) + 1);
  EXPECT_TRUE(log.Contains("30 more values"));
}

// What stands in a save file's place but is no save file is refused unread, with a line naming the
// file, and set aside so the game can write a good one.
TEST_F(SaveFileTest, WhatIsNoSaveIsRefusedUnreadAndSetAside) {
  const std::string path = dataDir + "/Sample.json";
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* logged;
  };
  // Opening a pipe that has no writer can block, and /dev/zero never ends, so both have to be
  // recognised by file type before any reading starts.
  const Case cases[] = {
      {"nested 100,000 levels deep",
       [&] { std::ofstream(path) << "{\"inner\":" << std::string(100000, '[') << std::string(100000, ']') << "}"; },
       "kept aside"},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "is a pipe"},
      {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", path); }, "is a device"},
      {"larger than a save may be",
       [&] {
         std::ofstream(path) << "{}";
         // Growing the file pads it with zero bytes to one byte over the limit without writing
         // megabytes of text.
         std::filesystem::resize_file(path, Files::kSaveLimit + 1);
       },
       "holds more than the 4096 KB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty folder for each case lets the set-aside copy take the plain .corrupt name, which is
    // checked below.
    Files::RemoveAll(dataDir);
    Files::CreateDirectories(dataDir);
    c.make();
    LogCapture log;
    Sample s;
    s.zeta = 5;
    EXPECT_EQ(SaveFile::Read(path, s), LoadResult::Corrupt);
    EXPECT_EQ(s.zeta, 5);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_TRUE(log.Contains(path));
    EXPECT_FALSE(Files::Exists(path));
    // symlink_status looks at the link itself; exists on the path would follow it to the device
    // and not show that the link was moved.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".corrupt")));
    EXPECT_TRUE(SaveFile::Write(path, s));
  }
  // A document just within the limit is read.
  std::ofstream(path) << "{\"flags\":" << std::string(reflect::kMaxJsonDepth - 1, '[') << std::string(reflect::kMaxJsonDepth - 1, ']') << "}";
  Sample s;
  // The object is one level and the arrays add kMaxJsonDepth - 1, so the depth is exactly the
  // limit. The nested arrays are no integers, yet a wrong element type doesn't make a file
  // corrupt.
  EXPECT_EQ(SaveFile::Read(path, s), LoadResult::Loaded);
}

// A save the game may not open is not damaged: it stays where it is, and nothing of this run
// writes over it.
TEST_F(SaveFileTest, ASaveThatMayNotBeOpenedIsKeptAndNotWrittenOver) {
  const std::string path = dataDir + "/Sample.json";
  ASSERT_TRUE(Files::WriteAtomic(path, R"({"zeta":7})"));
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  LogCapture log;
  Sample s;
  {
    // Root may open a file of mode 0 regardless, which would hide the refusal, so the override is
    // held for this one read.
    NoAccessOverride asAPlayer;
    EXPECT_EQ(SaveFile::Read(path, s), LoadResult::Unreadable);
  }
  EXPECT_TRUE(log.Contains("cannot open " + path + ": Permission denied"));
  EXPECT_TRUE(log.Contains("is kept where it is"));
  // Replacing a file by rename needs rights on the folder, not on the file, so the file's mode
  // alone would not stop this write; Write has to refuse by itself.
  EXPECT_FALSE(SaveFile::Write(path, s));
  EXPECT_FALSE(Files::Exists(path + ".corrupt"));
  ::chmod(path.c_str(), 0600);
  EXPECT_EQ(Files::ReadText(path), R"({"zeta":7})");
}

// Writes go through temporary files of their own: a link planted under any name is never
// followed, and what is made is the user's alone.
TEST_F(SaveFileTest, TemporaryFilesAreExclusivePrivateAndClearedAfterAKill) {
  const std::string victim = dataDir + "/victim.txt";
  std::ofstream(victim) << "keep";
  const std::string folder = dataDir + "/saves/account";
  // With the umask cleared, the modes checked below come from the code that creates the files, not
  // from the environment.
  const mode_t was = ::umask(0);
  ASSERT_TRUE(Files::CreateDirectories(folder));
  // Plants a link at the plain temporary name. A writer that opened that name and followed the
  // link would overwrite victim.txt.
  std::filesystem::create_symlink(victim, folder + "/GasData.json" + Files::kTempSuffix);
  ASSERT_TRUE(Files::WriteAtomic(folder + "/GasData.json", R"({"GasTank":5})"));
  ::umask(was);
  EXPECT_EQ(Files::ReadText(victim), "keep");
  EXPECT_EQ(Files::ReadText(folder + "/GasData.json"), R"({"GasTank":5})");
  namespace fs = std::filesystem;
  auto mode = [](const std::string& p) { return fs::status(p).permissions() & fs::perms::all; };
  EXPECT_EQ(mode(folder + "/GasData.json"), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(mode(folder), fs::perms::owner_all);
  EXPECT_EQ(mode(dataDir + "/saves"), fs::perms::owner_all);

  std::ofstream(folder + "/PlayerData.json.Xy12ab34Cd56" + Files::kTempSuffix) << "{\"Play";
  // The two are the planted link and the half-written file, both a folder below the one given, so
  // the search goes into subfolders. Removing the link must leave its target alone.
  EXPECT_EQ(Files::RemoveLeftoverTemps(dataDir + "/saves"), 2);
  EXPECT_EQ(Files::ListFiles(folder), std::vector<std::string>{"GasData.json"});
  EXPECT_EQ(Files::ReadText(victim), "keep");
}
