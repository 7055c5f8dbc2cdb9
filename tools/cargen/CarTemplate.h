#pragma once
#include <string>

#include "engine/reflect/Fields.h"
#include "game/cars/profiles/StockPerformanceProfile.h"
#include "tools/cargen/CarSpec.h"
#include "tools/cargen/SkillList.h"

namespace velmora {

// The packaged documents of one car: its template (body, wheels, driver, every component a
// drivable car carries, its stock record and its build list) and its builds: the manufacturer and
// race builds' stock records, and the drift build, a template that drives the same car on its
// drift record.
class CarTemplate {
 public:
  static constexpr const char* kFolder = "Cars/PlayerCars/";
  // Packaged path of the template, "Cars/PlayerCars/Brand/Name".
  static std::string Path(const CarSpec& spec);
  // Packaged path of the car's own rim, "Cars/PlayerCars/Brand/Name Components/RimStock".
  static std::string StockRimPath(const CarSpec& spec);
  // Packaged path of a build, "Cars/PlayerCars/Brand/Name Components/<build> 1".
  static std::string BuildPath(const CarSpec& spec, const std::string& build);
  // The race and drift builds' prices: a share of the car's, in whole 500s.
  static int BuildPrice(const CarSpec& spec, float share);

  // The car's template; catalogueIndex is its place in the roster, the dealer's index of it.
  static reflect::Json Car(const CarSpec& spec, int catalogueIndex, const SkillList& skills,
                           const std::vector<int>& skinPrices);
  static reflect::Json DriftBuild(const CarSpec& spec);
  // The rim the car comes on; its wheels are copies of it.
  static reflect::Json StockRim();
  // The manufacturer and race builds: the stock record each drives with, and nothing else.
  static reflect::Json StockBuild(const std::string& name, const StockPerformanceProfile& profile);

 private:
  static reflect::Json Wheel(const CarSpec& spec, int index);
  static reflect::Json Cameras(const CarSpec& spec);
  static reflect::Json RimViews(const CarSpec& spec);
  static reflect::Json TyresView(const CarSpec& spec);
};

}  // namespace velmora
