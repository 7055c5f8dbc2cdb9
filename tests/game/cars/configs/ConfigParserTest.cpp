/*
 * Pins down the config text format: which lines count as settings, how values turn into numbers,
 * truth values and vectors, and what is written back on saving. Parse puts a text into one file in
 * the data folder and reads it with a new ConfigParser, which does its parsing in the constructor.
 * The checks separate three outcomes: a silent default, a default with a log line, and a thrown
 * Error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/core/Log.h"
#include "game/cars/configs/ConfigParser.h"
#include "tests/support/EngineFixture.h"

using velmora::ConfigParser;

namespace {

class ConfigParserTest : public EngineFixture {
 protected:
  // Each call overwrites the same file, so only the latest text is on disk, while a parser made
  // earlier keeps what it has read.
  ConfigParser Parse(const std::string& text) {
    std::ofstream(dataDir + "/test.json", std::ios::binary) << text;
    return ConfigParser("/test", "json");
  }
};

}  // namespace

TEST_F(ConfigParserTest, SyntaxOfSettingLines) {
  // The text begins with a UTF-8 byte order mark and mixes the line ends CR LF, CR and LF, none of
  // which may end up in a name or value.
  const ConfigParser p = Parse(
      "\xEF\xBB\xBF"
      "top = 1\r\n"
      "// a whole comment line\n"
      "[general]\r"
      "Mass = 1200\n"
      "ratio=4.1 / final drive\n"
      "note=a/b\n"
      "empty=\n"
      "alone\n"
      "a=b=c\n"
      "[ spaced ]\n"
      "x=1\n"
      "[]\n"
      "y=2\n"
      "[GENERAL]\n"
      "late=3\n");
  ASSERT_TRUE(p.Exist());
  EXPECT_EQ(p.ParseFloat("GENERAL", "mass", 0), 1200.0f);
  EXPECT_EQ(p.ParseFloat("General", "MASS", 0), 1200.0f);
  EXPECT_EQ(p.ParseFloat("General", "MASS ", -1), -1.0f);  // lookups are not trimmed
  EXPECT_EQ(p.ParseFloat("general", "ratio", 0), 4.1f);
  // A slash ends the value, so a/b is cut to a.
  EXPECT_EQ(*p.ParseString("general", "note"), "a");
  // An empty value gives the default when read as a number but an empty text when read as a
  // string.
  EXPECT_EQ(p.ParseFloat("general", "empty", 7), 7.0f);
  EXPECT_EQ(*p.ParseString("general", "empty"), "");
  EXPECT_FALSE(p.ParseString("general", "alone").has_value());
  EXPECT_FALSE(p.ParseString("general", "missing").has_value());
  // The line is split at its first equals sign; later ones belong to the value.
  EXPECT_EQ(*p.ParseString("general", "a"), "b=c");
  // Settings that come before a section header are kept under ROOT.
  EXPECT_EQ(p.ParseInt("ROOT", "top", 0), 1);
  // Blanks inside the brackets are part of the section name, so the trimmed name finds nothing.
  EXPECT_EQ(p.ParseInt(" SPACED ", "x", 0), 1);
  EXPECT_EQ(p.ParseInt("SPACED", "x", 0), 0);
  EXPECT_EQ(p.ParseInt("", "y", 0), 2);
  EXPECT_EQ(p.ParseInt("general", "late", 0), 3);
  // The four are ROOT, GENERAL, the spaced name and the empty name; the second GENERAL header adds
  // to the first.
  EXPECT_EQ(p.SectionCount(), 4);
  // Counts mass, ratio, note, empty, alone, a and late; a key without a value counts too.
  EXPECT_EQ(p.KeyPairsSectionCount("general"), 7);
  EXPECT_EQ(*p.GetSetting("general", ""), "NaN");
  EXPECT_EQ(p.ParseFloat("general", "", 1), 1.0f) << "no setting reads as a non-number";
}

TEST_F(ConfigParserTest, NumbersAndTruthValues) {
  const ConfigParser p = Parse(
      "[N]\nf1= -1.5e2 \nf2=1,000.5\nf3=abc\nf4=+.5\ni1= -42 \ni2=3.0\ni3=12a\n"
      "b1= TRUE \nb2=false\nb3=1\n");
  const struct {
    const char* key;
    float value;
  } floats[] = {{"f1", -150.0f}, {"f2", 1000.5f}, {"f3", 9.0f}, {"f4", 0.5f}, {"nope", 9.0f}};
  for (auto f : floats) EXPECT_EQ(p.ParseFloat("N", f.key, 9.0f), f.value) << f.key;
  EXPECT_EQ(p.ParseInt("N", "i1", 0), -42);
  // A decimal point makes 3.0 unfit as an integer, so the default 5 comes back.
  EXPECT_EQ(p.ParseInt("N", "i2", 5), 5);
  EXPECT_EQ(p.ParseInt("N", "i3", 5), 5);
  EXPECT_TRUE(p.ParseBool("N", "b1", false));
  EXPECT_FALSE(p.ParseBool("N", "b2", true));
  // The text 1 is no truth value. Asking with both defaults shows that the answer is the default
  // and not the setting.
  EXPECT_TRUE(p.ParseBool("N", "b3", true));
  EXPECT_FALSE(p.ParseBool("N", "b3", false));
}

// A setting holds a finite number or none: each other text falls back to the default, with one line.
TEST_F(ConfigParserTest, NonFiniteNumbersAreRefused) {
  velmora::LogCapture log;
  // A float ends near 3.4e38, so 1e40 and -1e39 would overflow to infinity, while ok lies just
  // inside the range.
  const ConfigParser p = Parse("[N]\na=nan\nb=-Infinity\nc=1e40\nd=-1e39\ne=inf\nf=NaN\nv=(1, nan, 3)\nok=3.4e38\n");
  for (const char* key : {"a", "b", "c", "d", "e", "f"}) {
    EXPECT_EQ(p.ParseFloat("N", key, 2.0f), 2.0f) << key;
    EXPECT_TRUE(log.Contains(std::string("[N] ") + key + " = ")) << key;
  }
  EXPECT_EQ(p.ParseFloat("N", "ok", 0.0f), 3.4e38f);
  // A vector has no default to fall back on, so a non-finite part throws.
  EXPECT_THROW(p.GetV3FSetting("N", "v"), ConfigParser::Error);
}

TEST_F(ConfigParserTest, Vectors) {
  velmora::LogCapture log;
  const ConfigParser p = Parse("[V]\nv2=(1, 2)\nv3=(1,2,3)\nbare=1,2,3\nbad=(1,x,3)\nv4=(1, 2, 3, 4)\n");
  EXPECT_EQ(p.GetV2FSetting("V", "v2"), glm::vec2(1, 2));
  EXPECT_EQ(p.GetV3FSetting("V", "v3"), glm::vec3(1, 2, 3));
  EXPECT_EQ(p.GetV4FSetting("V", "v4"), glm::vec4(1, 2, 3, 4));
  // Too few values give a zero vector and a log line; the two that were read are not kept.
  EXPECT_EQ(p.GetV3FSetting("V", "v2"), glm::vec3(0));
  EXPECT_TRUE(log.Contains("Error in section V, setting v2. Got 2 or less values but requested 3 values! Returning zero."));
  EXPECT_EQ(p.GetV4FSetting("V", "v3"), glm::vec4(0));
  EXPECT_TRUE(log.Contains(". Got 3 or less values but requested 4 values! Returning zero."));
  const size_t before = log.lines().size();
  // Without brackets the result is also zero, but the unchanged line count shows that nothing is
  // logged.
  EXPECT_EQ(p.GetV3FSetting("V", "bare"), glm::vec3(0));
  EXPECT_EQ(log.lines().size(), before);
  EXPECT_EQ(p.GetV3FSetting("V", "none"), glm::vec3(0));
  EXPECT_TRUE(log.Contains("Error in section V, setting none. Not found! Returning zero."));
  EXPECT_THROW(p.GetV3FSetting("V", "bad"), ConfigParser::Error);
}

TEST_F(ConfigParserTest, DuplicateKeyAbortsAndMissingFileIsEmpty) {
  velmora::LogCapture log;
  // Names ignore case, so K in [a] repeats k in [A]. The k in [B] is a different setting and
  // causes no error.
  EXPECT_THROW(Parse("[A]\nk=1\n[B]\nk=2\n[a]\nK = 3\n"), ConfigParser::Error);
  const ConfigParser missing("/nothing", "json");
  EXPECT_FALSE(missing.Exist());
  EXPECT_TRUE(log.Contains("File Not Found! " + dataDir + "/nothing.json"));
  EXPECT_EQ(missing.ParseFloat("A", "k", 3), 3.0f);
}

TEST_F(ConfigParserTest, WritesUpperCasedBlocks) {
  ConfigParser p = Parse("[engine]\nidle=800\n");
  p.AddSetting("Turbo", "MaxBoost", "0.8");
  // Adding a key that exists replaces its value, and adding one without a value writes the bare
  // name.
  p.AddSetting("engine", "idle", "900");
  p.AddSetting("engine", "flag");
  const std::string text = p.SettingsText();
  EXPECT_NE(text.find("[TURBO]\r\nMAXBOOST=0.8\r\n\r\n"), std::string::npos);
  EXPECT_NE(text.find("IDLE=900\r\n"), std::string::npos);
  EXPECT_NE(text.find("FLAG\r\n"), std::string::npos);
  p.DeleteSetting("ENGINE", "IDLE");
  p.SaveSettings();
  // A second parser reads the saved file, so the deletion and the new section are checked on disk
  // and not in memory.
  const ConfigParser again("/test", "json");
  EXPECT_FALSE(again.GetSetting("engine", "idle").has_value());
  EXPECT_EQ(*again.GetSetting("turbo", "maxboost"), "0.8");
  // Blanks around the path are trimmed before the data folder is put in front.
  EXPECT_EQ(ConfigParser::GetFullPath(" /a/b.json "), dataDir + "/a/b.json");
}
