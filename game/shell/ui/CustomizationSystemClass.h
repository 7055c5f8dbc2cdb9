#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Names the customisation system a screen or card belongs to.
class CustomizationSystemClass : public Component {
 public:
  enum class Systems { Painting = 0, Livery = 1, Rims = 2, Tires = 3, Decals = 4, LicensePlates = 5, Exhausts = 6,
                       Spoilers = 7, Skins = 8, Performance = 9, Tuning = 10 };
  Systems SystemClass = Systems::Painting;
  VELMORA_FIELDS(CustomizationSystemClass, SystemClass)
};

}  // namespace velmora
