#pragma once
#include <string>
#include <vector>

#include "engine/input/InputControlPath.h"
#include "engine/reflect/Record.h"

namespace velmora {

// One binding of an action: a single control path, or a two-axis composite ("2DVector") whose
// parts ("up", "down", "left", "right") each name a control read as a button or an amount.
// groups names the control schemes the binding belongs to, separated by ";".
struct InputBinding {
  struct Part {
    std::string part;
    std::string path;
    std::string groups;
    InputControlPath control;  // parsed when the asset loads
    // The part's name as the load read it, so that a frame compares no names.
    enum class Side { None, Up, Down, Left, Right } side = Side::None;
    VELMORA_FIELDS(Part, part, path, groups)
  };

  std::string name;
  std::string path;
  std::string groups;
  std::string composite;
  // "DigitalNormalized": parts pressed or not, the vector scaled to length 1; "Digital": the
  // same unscaled; "Analog": the parts' amounts as they are.
  std::string mode = "DigitalNormalized";
  std::vector<Part> parts;
  InputControlPath control;
  // The mode as the load read it.
  bool analog = false, normalized = true;

  bool isComposite() const { return !composite.empty(); }

  VELMORA_FIELDS(InputBinding, name, path, groups, composite, mode, parts)
};

}  // namespace velmora
