#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// On a character card's up or down button: steps the card's glyph on the plates screen.
class PlateCharacter_Holder : public Component {
 public:
  bool isCharacterUp = false, isCharacterDown = false;
  int HolderIndx = 0;
  VELMORA_FIELDS(PlateCharacter_Holder, isCharacterUp, isCharacterDown)

  void Start() override;
  void Set_New_Letter_Up();
  void Set_New_Letter_Down();

 private:
  void Step(bool up);
};

}  // namespace velmora
