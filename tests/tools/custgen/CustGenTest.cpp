#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "game/customisation/RimsCatalogue.h"
#include "tools/custgen/CustGen.h"
#include "tools/custgen/RimRange.h"

using namespace velmora;

// The committed rim catalogue is what the generator makes: change the ranges, run custgen, commit
// its output.
TEST(CustGenTest, CommittedCatalogueIsTheGeneratorsOutput) {
  const std::vector<std::string> diffs = CustGen::Check(Assets::Root(), CustGen::Generate());
  EXPECT_TRUE(diffs.empty()) << diffs.size() << " files, first " << (diffs.empty() ? "" : diffs[0])
                             << ": run build/tools/custgen";
}

// The catalogue starts with the stock rim, fits a car's owned flags, names each rim once, and
// every rim has a price and an icon of its own name.
TEST(CustGenTest, CatalogueFitsTheOwnedFlagsAndNamesEachRimOnce) {
  const std::vector<std::string>& names = RimsCatalogue::Names();
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names[0], "RimStock");
  EXPECT_LE(names.size(), static_cast<size_t>(RimRange::kMostRims) + 1);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  const std::vector<RimRange::Rim> rims = RimRange::All();
  EXPECT_EQ(rims.size() + 1, names.size());
  for (const RimRange::Rim& r : rims) {
    EXPECT_GT(r.price, 0) << r.Name();
    EXPECT_EQ(RimRange::Icon(r.Icon(), r.parameters)["name"], r.Icon());
  }
}

// A rim left in the folder after it left the ranges is named, and a changed file is named.
TEST(CustGenTest, CheckNamesStaleRimsAndChangedFiles) {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-custgen-XXXXXX").string();
  const std::string dir = mkdtemp(pattern.data());
  const std::vector<CustGen::File> files = CustGen::Generate();
  std::vector<std::string> errors;
  ASSERT_TRUE(GeneratedFiles::Write(dir, files, errors));
  EXPECT_TRUE(CustGen::Check(dir, files).empty());
  ASSERT_TRUE(Files::WriteAtomic(dir + "/" + RimRange::kFolder + "Gone-1.json", "{}"));
  ASSERT_TRUE(Files::WriteAtomic(dir + "/" + files[0].path, "{}"));
  const std::vector<std::string> diffs = CustGen::Check(dir, files);
  EXPECT_EQ(diffs, (std::vector<std::string>{files[0].path + ": differs from what the generator writes",
                                              std::string(RimRange::kFolder) + "Gone-1.json: a rim the catalogue no longer holds"}));
  std::filesystem::remove_all(dir);
}
