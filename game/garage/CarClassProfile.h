#pragma once
#include <vector>

#include "engine/core/DocumentContext.h"
#include "engine/core/Documents.h"
#include "engine/reflect/Record.h"

namespace velmora {

// One dealer class: its cars for sale in card order and the shown rank each one requires.
struct CarClassProfile {
  std::vector<TemplateRef> Cars;
  std::vector<int> CarsRequiredLvL;

  VELMORA_FIELDS(CarClassProfile, Cars, CarsRequiredLvL)
};

}  // namespace velmora
