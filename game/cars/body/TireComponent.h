#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"

namespace velmora {

class GameObject;

// Marks a wheel's tyre; Tire is the mesh whose material shows the tyre type (its first child,
// or the tyre object itself when the tyre is one mesh).
class TireComponent : public Component {
 public:
  Ref<GameObject> Tire;
  VELMORA_FIELDS(TireComponent, Tire)

  void Awake() override;
};

}  // namespace velmora
