#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A row of a form (a caption and its control), or a form's columns, that reads the other way in
// a right-to-left language: its children's boxes are mirrored about its middle, their texts' left and right
// alignments swap and their pictures face the other way, so an arrow points to the side it
// leads to. What lies inside the children keeps its own layout (sliders and toggles take the
// direction themselves).
class MirroredRow : public Component {
 public:
  bool rightToLeft() const { return rightToLeft_; }
  // Mirrors the children when the direction changes; the same direction again changes nothing.
  void SetRightToLeft(bool rightToLeft);

 private:
  void Mirror();
  bool rightToLeft_ = false;
};

}  // namespace velmora
