#pragma once
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

// A car's performance builds: one owned flag each and the active one.
struct CarBuilds_Database {
  std::vector<int> BuildsPurchased;
  int ActiveBuild = 0;
  CarBuilds_Database() = default;
  CarBuilds_Database(std::vector<int> buildsPurchased, int activeBuild)
      : BuildsPurchased(std::move(buildsPurchased)), ActiveBuild(activeBuild) {}
  bool operator==(const CarBuilds_Database&) const = default;
  void CheckRead(reflect::ReadContext& ctx) {
    for (int& f : BuildsPurchased) reflect::Clamp(ctx, "BuildsPurchased", f, 0, 1);
    reflect::AtLeast(ctx, "ActiveBuild", ActiveBuild, 0);
  }
  VELMORA_FIELDS(CarBuilds_Database, BuildsPurchased, ActiveBuild)
};

}  // namespace velmora
