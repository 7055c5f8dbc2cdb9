/*
 * Tests the paint palette of the committed roster: that faults in it are named, and that the
 * colours and paint types it lists exist as materials the game can load. Packaged reads the
 * palette through CarGen::Load. One test spoils copies of it and searches Problems with Mentions;
 * the other compares the paths from Materials with the expected numbering and loads the materials
 * by path.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "tools/cargen/CarGen.h"
#include "tools/cargen/PaintPalette.h"

using namespace velmora;

namespace {

// A failed load is recorded without stopping the test, and the palette is returned as Load left
// it.
PaintPalette Packaged() {
  CarGen::Roster roster;
  std::vector<std::string> errors;
  EXPECT_TRUE(CarGen::Load(CarGen::DefaultRoster(), roster, errors)) << (errors.empty() ? "" : errors[0]);
  return roster.Paints;
}

bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(PaintPalette, FaultsAreNamed) {
  struct Case {
    const char* name;
    // Makes a single fault in the palette it is given; the cases are lambdas without captures, so
    // a plain function pointer can hold them.
    void (*spoil)(PaintPalette&);
    const char* expected;
  } cases[] = {
      {"a type missing", [](PaintPalette& p) { p.Types.pop_back(); }, "the type Pearl must be given once"},
      {"a type twice", [](PaintPalette& p) { p.Types[1].Name = "Metallic"; }, "the type Glossy must be given once"},
      {"metallic past 1", [](PaintPalette& p) { p.Types[0].Metallic = 2; }, "Metallic: an attribute out of range"},
      {"unknown factory type", [](PaintPalette& p) { p.FactoryType = "Velvet"; }, "the factory type Velvet"},
      {"no hues", [](PaintPalette& p) { p.Hues = 0; }, "1 to 36 hues"},
      {"a grey past white", [](PaintPalette& p) { p.Greys.push_back(1.5f); }, "a grey out of range"},
  };
  // The unspoiled palette must have no problems, or a message found below might not come from the
  // fault made there.
  EXPECT_TRUE(Packaged().Problems().empty());
  for (const Case& c : cases) {
    PaintPalette p = Packaged();
    c.spoil(p);
    EXPECT_TRUE(Mentions(p.Problems(), c.expected)) << c.name;
  }
}

// The shop names its colours by number from 1, plain and pearl apart; the game loads every one of
// them, each with the two colours a paint takes from it.
TEST(PaintPalette, ColoursAreNumberedFromOneAndLoad) {
  const PaintPalette p = Packaged();
  std::set<std::string> paths;
  for (const auto& [path, doc] : p.Materials()) paths.insert(path);
  // Each hue comes in every shade and the greys follow: 12 hues in 5 shades with 6 greys would
  // make 66 colours.
  const size_t plain = static_cast<size_t>(p.Hues) * p.Shades.size() + p.Greys.size();
  for (size_t n = 1; n <= plain; ++n) {
    const std::string path = std::string(PaintPalette::kPlainFolder) + "Paint_" + std::to_string(n);
    ASSERT_TRUE(paths.count(path)) << path;
    auto m = Material::Load(path);
    ASSERT_NE(m, nullptr) << path;
    EXPECT_TRUE(m->HasProperty("_Fresnel_Color")) << path;
  }
  // Nothing may stand just before the first number or just after the last, so a palette that makes
  // more colours than counted here fails too.
  EXPECT_FALSE(paths.count(std::string(PaintPalette::kPlainFolder) + "Paint_0"));
  EXPECT_FALSE(paths.count(std::string(PaintPalette::kPlainFolder) + "Paint_" + std::to_string(plain + 1)));
  for (int n = 1; n <= p.PearlHues; ++n) {
    auto m = Material::Load(std::string(PaintPalette::kPearlFolder) + "Pearl_" + std::to_string(n));
    ASSERT_NE(m, nullptr) << n;
    EXPECT_NE(m->GetColor("_BaseColor"), m->GetColor("_Fresnel_Color")) << "a pearl turns to another colour";
  }
  for (const char* type : PaintPalette::kTypeNames) {
    auto m = Material::Load(std::string(PaintPalette::kTypesFolder) + type);
    ASSERT_NE(m, nullptr) << type;
    EXPECT_EQ(m->shader, "CarPaint");
  }
  EXPECT_GT(Material::Load(std::string(PaintPalette::kTypesFolder) + "Chrome")->GetFloat("_Metallic"),
            Material::Load(std::string(PaintPalette::kTypesFolder) + "Matte")->GetFloat("_Metallic"));
}
