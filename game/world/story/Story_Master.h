#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The hand-off from the finished intro back to the home scene; bound on the intro's closing page.
class Story_Master : public Component {
 public:
  static constexpr float kLoadDelay = 1.0f;

  static inline Ref<Story_Master> instance;

  void Story_Master_Back_To_Garage();
  VELMORA_ACTIONS(Story_Master, Story_Master_Back_To_Garage)

  void Awake() override;
};

}  // namespace velmora
