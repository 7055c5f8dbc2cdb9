#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Template;

// One character slot of a plate: its position on the plate (0 to 6) and the glyph object in it.
class Plate_Position_Ref : public Component {
 public:
  int indx = 0;
  Ref<GameObject> PlateDigit;
  VELMORA_FIELDS(Plate_Position_Ref, indx)

  // Its own placeholder mesh, if any, is hidden: the glyph shows.
  void Start() override;
  // The glyph under the slot now, or null.
  GameObject* FindDigit() const;
  // Puts a copy of the glyph template in the slot in place of the one there; false without a template.
  bool Place(const Template* glyph);
};

}  // namespace velmora
