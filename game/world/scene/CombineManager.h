#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Joins the still meshes under its object into batches on its first frame.
class CombineManager : public Component {
 public:
  void Start() override;
};

}  // namespace velmora
