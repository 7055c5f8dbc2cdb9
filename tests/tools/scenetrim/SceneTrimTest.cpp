#include <gtest/gtest.h>

#include <sstream>

#include "engine/io/Files.h"
#include "engine/reflect/Fields.h"
#include "tests/support/EngineFixture.h"
#include "tools/scenetrim/SceneTrim.h"

using namespace velmora;
using Json = reflect::Json;

namespace {

// Two copies of a shelf: "Kept" as authored, "Copy" pasted over it with some of it moved.
Json Shelf(float lampOffset) {
  return Json::parse(R"({"objects": [
    {"name": "Kept", "children": [
      {"name": "Lamp", "position": [1, 2, 3]},
      {"name": "Box", "position": [0, 0, 1], "children": [{"name": "Lid", "position": [0, 0.5, 0]}]}]},
    {"name": "Copy", "position": [9, 0, 0], "children": [
      {"name": "Lamp", "position": [1, 2, )" + std::to_string(3.0 + lampOffset) + R"(]},
      {"name": "Box", "position": [0, 0, 1], "children": [{"name": "Lid", "position": [0, 0.5, 0]}]},
      {"name": "Crate", "position": [0, 0, 1]},
      {"name": "Box", "position": "here"}]},
    {"name": "Ui", "components": [{"type": "Panel", "target": "Kept/Box/Lid"}]}]})");
}

std::vector<std::string> Names(const Json& list) {
  std::vector<std::string> out;
  for (const Json& o : list) out.push_back(o.value("name", ""));
  return out;
}

}  // namespace

// Same name within 0.00001 of the same local spot is a duplicate, and goes with what lies below
// it; two hundred-thousandths apart, another name, or a position that isn't one is not. The kept
// hierarchy, and the copy's own root (its spot differs), stay.
TEST(SceneTrimTest, DuplicatesAreTheSameNameAtTheSameLocalSpot) {
  struct Case {
    float lampOffset;
    std::vector<std::string> removed, left;
  } cases[] = {
      {0.000001f, {"Copy/Lamp", "Copy/Box"}, {"Crate", "Box"}},
      {0.00002f, {"Copy/Box"}, {"Lamp", "Crate", "Box"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lampOffset);
    Json doc = Shelf(c.lampOffset);
    const SceneTrim::Result r = SceneTrim::Trim(doc, "Kept", "Copy");
    EXPECT_TRUE(r.problems.empty());
    EXPECT_EQ(r.removed, c.removed);
    EXPECT_EQ(Names(doc["objects"][1]["children"]), c.left);
    EXPECT_EQ(doc["objects"][0], Shelf(c.lampOffset)["objects"][0]);
  }
}

// Nothing is taken out when the hierarchies overlap (each object would be its own duplicate), a
// path names no object, or a kept object would still refer into a removed one.
TEST(SceneTrimTest, ProblemsLeaveTheDocumentAsItWas) {
  struct Case {
    const char *keep, *from, *problem;
  } cases[] = {
      {"Kept", "Kept/Box", "overlap"},
      {"Kept", "Kept", "overlap"},
      {"Kept", "Gone", "no object at Gone"},
      {"Copy", "Kept", "Ui still refers to Kept/Box/Lid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    Json doc = Shelf(0);
    const SceneTrim::Result r = SceneTrim::Trim(doc, c.keep, c.from);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_NE(r.problems[0].find(c.problem), std::string::npos) << r.problems[0];
    EXPECT_EQ(doc, Shelf(0));
  }
}

// The command lists what would go (failing, as a check) and writes only with --write; a file that isn't a document, or
// a trim with a problem, leaves the file untouched.
class SceneTrimRun : public EngineFixture {
 protected:
  int Run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    return SceneTrim::Run(args, out, err);
  }
  std::ostringstream out, err;
};

TEST_F(SceneTrimRun, ListsThenWritesAndNeverBreaksAFile) {
  const std::string file = dataDir + "/Shelf.json", text = Shelf(0).dump(1) + "\n";
  ASSERT_TRUE(Files::WriteAtomic(file, text));
  EXPECT_EQ(Run({"--keep", "Kept", "--from", "Copy", file}), 1) << err.str();
  EXPECT_EQ(out.str(), "Copy/Lamp\nCopy/Box\n");
  EXPECT_EQ(Files::ReadText(file), text);
  EXPECT_EQ(Run({"--keep", "Copy", "--from", "Kept", "--write", file}), 1);
  EXPECT_EQ(Files::ReadText(file), text);
  ASSERT_EQ(Run({"--keep", "Kept", "--from", "Copy", "--write", file}), 0) << err.str();
  const Json written = Json::parse(*Files::ReadText(file));
  EXPECT_EQ(Names(written["objects"][1]["children"]), (std::vector<std::string>{"Crate", "Box"}));
  EXPECT_EQ(Run({"--keep", "Kept", "--from", "Copy", file}), 0) << "nothing left to take out";

  ASSERT_TRUE(Files::WriteAtomic(file, "{\"objects\": ["));
  EXPECT_EQ(Run({"--keep", "Kept", "--from", "Copy", "--write", file}), 1);
  EXPECT_EQ(Files::ReadText(file), "{\"objects\": [");
  EXPECT_EQ(Run({"--keep", "Kept", file}), 2);
  EXPECT_EQ(Run({"--keep", "Kept", "--from", "Copy", "--bogus", file}), 2);
}
