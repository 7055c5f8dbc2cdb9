#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// On a glyph object: its card picture, its name and its place in the glyph table.
class PlateDigits_Ref : public Component {
 public:
  std::string characterSprite, characterName;
  int indx = 0;
  VELMORA_FIELDS(PlateDigits_Ref, characterSprite, characterName, indx)
};

}  // namespace velmora
