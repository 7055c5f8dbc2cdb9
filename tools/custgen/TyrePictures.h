#pragma once
#include <string>

#include "engine/reflect/Record.h"

namespace velmora {

// The tyres shop's pictures of each tyre type: a pack (two tyres side on, banded in the type's
// colour) for the pack cards, and the type's tread for the packs view's background.
class TyrePictures {
 public:
  static constexpr const char* kSprites = "UI/SpriteTables/Tyres";

  static std::string Pack(const std::string& type) { return "Tyres/" + type + "Pack"; }
  static std::string Tread(const std::string& type) { return "Tyres/" + type + "Tread"; }
  // Both pictures of every type in the tyre catalogue.
  static reflect::Json SpritesDocument();
};

}  // namespace velmora
