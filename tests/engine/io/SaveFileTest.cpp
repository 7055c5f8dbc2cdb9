#include <gtest/gtest.h>

#include <fstream>

#include "engine/io/SaveFile.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {
struct Inner {
  int a = 0;
  VELMORA_FIELDS(Inner, a)
};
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
using SaveFileTest = EngineFixture;
}  // namespace

TEST_F(SaveFileTest, WriterKeepsDeclaredOrderAndReaderKeepsDefaults) {
  Sample s;
  s.zeta = 3;
  s.alpha = 0.4f;
  s.name = "x\"y";
  s.flags = {1, 0};
  s.items = {Inner{5}};
  EXPECT_EQ(reflect::WriteText(s),
            R"({"zeta":3,"alpha":0.4,"name":"x\"y","flags":[1,0],"inner":{"a":0},"items":[{"a":5}],"keptDefault":42})");
  Sample r;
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
  EXPECT_EQ(Files::ListFiles(dataDir), std::vector<std::string>{"Sample.json"});

  std::ofstream(path) << "{\"zeta\": 1,";  // cut short
  LogCapture log;
  Sample c;
  c.zeta = -1;
  EXPECT_EQ(SaveFile::Read(path, c), LoadResult::Corrupt);
  EXPECT_EQ(c.zeta, -1);
  EXPECT_FALSE(Files::Exists(path));
  EXPECT_TRUE(Files::Exists(path + ".corrupt"));
  EXPECT_TRUE(log.Contains(".corrupt"));
  EXPECT_EQ(SaveFile::Read(dataDir + "/none.json", c), LoadResult::Missing);
  EXPECT_FALSE(SaveFile::Write(dataDir + "/no/folder.json", s));
}

TEST_F(SaveFileTest, SafeNamesAndContainment) {
  for (const char* ok : {"guest_123", "Player-1", "Car.2", "Player_#8817.5", "a.b+c@mail.com"}) EXPECT_TRUE(SafePath::IsSafeName(ok)) << ok;
  for (const char* bad : {"", ".", "..", "a/b", "../x", "a\\b", "x\ny"}) EXPECT_FALSE(SafePath::IsSafeName(bad)) << bad;
  EXPECT_TRUE(SafePath::IsInside(dataDir, dataDir + "/Resources/abc"));
  EXPECT_FALSE(SafePath::IsInside(dataDir + "/Resources", dataDir + "/Resources/../x"));
  EXPECT_FALSE(SafePath::IsInside(dataDir + "/Res", dataDir + "/Resources"));
}
