#pragma once
#include "engine/reflect/Record.h"
#include "game/world/markers/HiddenMarker.h"

namespace velmora {

// An AI grid slot: which car of the level-sorted draw stands on it (0 is the pole).
class AiPositions_Ref : public HiddenMarker {
 public:
  int indx = 0;
  bool isTaken = false;
  VELMORA_FIELDS(AiPositions_Ref, indx, isTaken)
};

}  // namespace velmora
