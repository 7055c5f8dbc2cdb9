#pragma once
#include <string>

#include "engine/reflect/Fields.h"
#include "tools/cargen/CarSpec.h"
#include "tools/cargen/SkillList.h"

namespace velmora {

// The packaged documents of one car: its template (body, wheels, driver, every component a
// drivable car carries, its stock record) and its drift build, a template that drives the
// same car on its drift record.
class CarTemplate {
 public:
  static constexpr const char* kFolder = "Cars/PlayerCars/";
  // Packaged path of the template, "Cars/PlayerCars/Brand/Name".
  static std::string Path(const CarSpec& spec);
  // Packaged path of the drift build, "Cars/PlayerCars/Brand/Name Components/Drift 1".
  static std::string DriftBuildPath(const CarSpec& spec);

  // The car's template; catalogueIndex is its place in the roster, the dealer's index of it.
  static reflect::Json Car(const CarSpec& spec, int catalogueIndex, const SkillList& skills);
  static reflect::Json DriftBuild(const CarSpec& spec);

 private:
  static reflect::Json Wheel(const CarSpec& spec, int index);
  static reflect::Json Cameras(const CarSpec& spec);
};

}  // namespace velmora
