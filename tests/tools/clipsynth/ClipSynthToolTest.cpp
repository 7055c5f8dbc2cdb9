/*
 * Drives the clip tool in-process, as its command line would, and judges it by exit code, captured
 * text and the files it leaves. Run hands both string streams to the tool, so a test must read out
 * or err before its next run. The codes expected here are 0 for success, 1 for an unknown clip or
 * a broken table, and 2 for bad arguments.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "tests/support/EngineFixture.h"
#include "tools/clipsynth/ClipSynthTool.h"

using namespace velmora;

namespace {

class ClipSynthToolTest : public EngineFixture {
 protected:
  int Run(const std::vector<std::string>& args) {
    // Emptied first, or text from an earlier run could satisfy the checks on a later one.
    out.str("");
    err.str("");
    return ClipSynthTool::Run(args, out, err);
  }
  std::ostringstream out, err;
};

uint32_t Word(const std::string& bytes, size_t at, int size) {
  uint32_t v = 0;
  // WAV numbers are little-endian, so the bytes are folded in from last to first: 44 AC 00 00
  // gives 0xAC44 = 44100. Without the cast, a byte such as AC could sign-extend and fill the upper
  // bits.
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return v;
}

TEST_F(ClipSynthToolTest, ChecksTheTableAndWritesEachClipAsAWav) {
  EXPECT_EQ(Run({}), 0) << err.str();
  const std::string folder = dataDir + "/clips";
  ASSERT_EQ(Run({"--out", folder}), 0) << err.str();
  for (const std::string& name : AudioClips::Names()) EXPECT_TRUE(Files::Exists(folder + "/" + ClipSynthTool::FileName(name))) << name;
  EXPECT_EQ(ClipSynthTool::FileName("Cars/Nitrous_Components/Nitrous_SoundEffect"),
            "Cars-Nitrous_Components-Nitrous_SoundEffect.wav");
  // The two dots and the slash become dashes, so the name cannot climb out of the output folder.
  EXPECT_EQ(ClipSynthTool::FileName("../x"), "---x.wav");

  auto horn = Files::ReadText(folder + "/Horn.wav");
  ASSERT_TRUE(horn);
  const auto clip = AudioClips::Get("Horn");
  EXPECT_EQ(horn->substr(0, 4), "RIFF");
  EXPECT_EQ(horn->substr(8, 4), "WAVE");
  EXPECT_EQ(Word(*horn, 22, 2), 1u);      // mono
  EXPECT_EQ(Word(*horn, 24, 4), 44100u);  // rate
  EXPECT_EQ(Word(*horn, 34, 2), 16u);     // bits
  EXPECT_EQ(Word(*horn, 40, 4), 2u * static_cast<uint32_t>(clip->sampleCount()));
  EXPECT_EQ(horn->size(), 44u + 2u * static_cast<size_t>(clip->sampleCount()));
}

TEST_F(ClipSynthToolTest, BadArgumentsAndUnknownClipsAreNamed) {
  EXPECT_EQ(Run({"--loud"}), 2);
  EXPECT_NE(err.str().find("--loud"), std::string::npos);
  EXPECT_EQ(Run({"--out"}), 2);
  EXPECT_EQ(Run({"--only", "Kazoo"}), 1);
  EXPECT_NE(err.str().find("Kazoo"), std::string::npos);
  EXPECT_EQ(Run({"--only", "Horn", "--out", dataDir}), 0);
  EXPECT_EQ(out.str(), dataDir + "/Horn.wav\n");
}

TEST_F(ClipSynthToolTest, ATableThatDoesNotParseFails) {
  const std::string root = Assets::Root(), generated = Assets::GeneratedRoot();
  Files::CreateDirectories(dataDir + "/assets/Audio");
  Files::WriteAtomic(dataDir + "/assets/Audio/Clips.json", "{\"clips\": [");
  Assets::SetRoot(dataDir + "/assets");
  Assets::SetGeneratedRoot("");
  const int code = Run({});
  // The roots are process-wide: they go back before anything is checked, so later tests find the
  // real assets.
  Assets::SetRoot(root);
  Assets::SetGeneratedRoot(generated);
  EXPECT_EQ(code, 1);
  EXPECT_NE(err.str().find("does not parse"), std::string::npos) << err.str();
}

}  // namespace
