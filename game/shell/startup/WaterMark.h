#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"

namespace velmora {

// The optional persistent overlay; its template carries the picture.
class WaterMark : public Component {
 public:
  static inline Ref<WaterMark> instance;

  void Awake() override;
  void Start() override;
};

}  // namespace velmora
