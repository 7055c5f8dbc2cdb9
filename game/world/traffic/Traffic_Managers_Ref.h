#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Marks an object holding the road traffic's managers; it waits inactive in the scene until the
// map's start sequence switches it on.
class Traffic_Managers_Ref : public Component {
 public:
  VELMORA_FIELDS(Traffic_Managers_Ref)
};

}  // namespace velmora
