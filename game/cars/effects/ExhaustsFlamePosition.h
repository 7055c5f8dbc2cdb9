#pragma once
#include "engine/core/Component.h"

namespace velmora {

// Marks an exhaust outlet of a car model, where the backfire and nitrous flames show. Its own
// mesh is only a placeholder for the car's builder and hides when it starts.
class ExhaustsFlamePosition : public Component {
 public:
  void Start() override;
};

}  // namespace velmora
