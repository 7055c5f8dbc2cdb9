#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Slow motion for scripted moments: entry drops time to the slow scale at once from normal time,
// leaving glides back to normal over about two seconds.
class Gameplay_Time_Master : public Component {
 public:
  static constexpr float kSlowScale = 0.05f;

  static inline Ref<Gameplay_Time_Master> instance;

  bool EnableSlowMotion = false;
  bool DisableSlowMotion = false;
  bool isSlowMotionActicve = false;
  float InputTransitionFactor = 0.0125f;
  VELMORA_FIELDS(Gameplay_Time_Master, EnableSlowMotion, DisableSlowMotion, isSlowMotionActicve, InputTransitionFactor)

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void GPTM_Enable_Disable_SlowMotion();
  void EnterStep();
  void LeaveStep();
};

}  // namespace velmora
