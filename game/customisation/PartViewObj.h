#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// A camera view of one part of the car in the shops ("Rims", "Front Rims", "Rear Rims"); it is
// named after its object.
class PartViewObj : public Component {
 public:
  std::string Tag;
  VELMORA_FIELDS(PartViewObj, Tag)

  void Start() override;
};

}  // namespace velmora
