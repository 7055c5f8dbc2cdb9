/*
 * Exercises the tyre stock in memory and through its two JSON files, one for what was purchased
 * and one for the packs of spare sets. Each test works in the fixture's data folder and reads the
 * files back into a fresh stock, so nothing can pass on state left in memory. Input that can't be
 * a stock makes the reader rename the file with a ".corrupt" ending and keep the defaults, while
 * numbers merely out of range are clamped and the spare survives.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "game/customisation/TyreStock.h"
#include "support/EngineFixture.h"

using namespace velmora;

namespace {

class TyreStockFiles : public EngineFixture {
 protected:
  std::string Purchased() { return dataDir + "/PurchasedTires.json"; }
  std::string Packs() { return dataDir + "/TiresTypesPacks.json"; }
};

TEST_F(TyreStockFiles, AddsTakesAndReadsBackWhatItWrote) {
  TyreStock stock;
  stock.Add(1, 2);
  stock.Add(1, 3);
  stock.Add(4, 1);
  // Adds to one type accumulate, 2 + 3 = 5, rather than the later one replacing the earlier.
  EXPECT_EQ(stock.Count(1), 5);
  EXPECT_TRUE(stock.Bought(4));
  EXPECT_TRUE(stock.Take(4));
  EXPECT_FALSE(stock.Take(4)) << "no spare left";
  EXPECT_FALSE(stock.Take(2)) << "a type never stocked";
  // Files only hands over paths and texts, so nothing is on disk until they are written here.
  for (const auto& f : stock.Files(Purchased(), Packs())) ASSERT_TRUE(Files::WriteAtomic(f.path, f.text));
  TyreStock read;
  read.Read(Purchased(), Packs());
  EXPECT_EQ(read.purchased, stock.purchased);
  EXPECT_EQ(read.packs, stock.packs);
}

// A file that is no stock of the known types is set aside and the defaults stay.
TEST_F(TyreStockFiles, WhatIsNoStockIsSetAside) {
  struct Case {
    const char* name;
    const char* purchased;
    const char* packs;
  } cases[] = {
      {"a flag too many", R"({"PurchasedTyresTypes":[1,0,0,0,0,0,1],"PurchasedTyresBrands":[1,0,0,0,0]})", nullptr},
      {"a flag that is no flag", R"({"PurchasedTyresTypes":[1,2,0,0,0,0],"PurchasedTyresBrands":[1,0,0,0,0]})", nullptr},
      {"a type nobody sells", nullptr,
       R"({"TiresPacksProfilesTypes":["Ice"],"TiresPacksProfiles":[{"TireTypeName":"Ice","TireProfile":[]}]})"},
      {"names and packs apart", nullptr, R"({"TiresPacksProfilesTypes":["Grip"],"TiresPacksProfiles":[]})"},
      {"a spare that would wear every frame", nullptr,
       R"({"TiresPacksProfilesTypes":["Grip"],"TiresPacksProfiles":[{"TireTypeName":"Grip","TireProfile":)"
       R"([{"TireType":"Grip","TireUsage":100,"TireUsageWaitingTime":0,"TirePrice":500}]}]})"},
      {"a spare of another type", nullptr,
       R"({"TiresPacksProfilesTypes":["Grip"],"TiresPacksProfiles":[{"TireTypeName":"Grip","TireProfile":)"
       R"([{"TireType":"Drift","TireUsage":100,"TireUsageWaitingTime":0.4,"TirePrice":3500}]}]})"},
  };
  for (const Case& c : cases) {
    // Each row fills one of the two strings and leaves the other null, which also picks the file
    // to write.
    const std::string file = c.purchased ? Purchased() : Packs();
    ASSERT_TRUE(Files::WriteAtomic(file, c.purchased ? c.purchased : c.packs));
    TyreStock stock;
    stock.Read(Purchased(), Packs());
    EXPECT_EQ(stock.purchased, TyreStock().purchased) << c.name;
    EXPECT_EQ(stock.packs, TyreStock().packs) << c.name;
    EXPECT_FALSE(Files::Exists(file)) << c.name;
    EXPECT_TRUE(Files::Exists(file + ".corrupt")) << c.name;
    // Cleared so that the next row's check for a set-aside file can't be met by this row's
    // leftover.
    Files::RemoveAll(file + ".corrupt");
  }
}

// Numbers out of range are brought into it as they are read; the pack is kept.
TEST_F(TyreStockFiles, ASpareWornPastNothingIsReadAsWornOut) {
  ASSERT_TRUE(Files::WriteAtomic(
      Packs(), R"({"TiresPacksProfilesTypes":["Grip"],"TiresPacksProfiles":[{"TireTypeName":"Grip","TireProfile":)"
               R"([{"TireType":"Grip","TireUsage":-5,"TireUsageWaitingTime":20,"TirePrice":-500}]}]})"));
  TyreStock stock;
  stock.Read(Purchased(), Packs());
  ASSERT_EQ(stock.Count(1), 1);
  const TireTypeProfile& set = stock.packs.TiresPacksProfiles[0].TireProfile[0];
  // The usage of -5 becomes 0, the waiting time of 20 becomes 10 and the price of -500 becomes 0.
  // A waiting time of 0, by contrast, gets the whole file set aside in the test above.
  EXPECT_FLOAT_EQ(set.TireUsage, 0.0f);
  EXPECT_FLOAT_EQ(set.TireUsageWaitingTime, 10.0f);
  EXPECT_EQ(set.TirePrice, 0);
}

}  // namespace
