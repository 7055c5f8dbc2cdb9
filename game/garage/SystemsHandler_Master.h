#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Switches the garage's system objects on and off and asks the shop screens to initialise.
class SystemsHandler_Master : public Component {
 public:
  static inline Ref<SystemsHandler_Master> instance;

  std::vector<Ref<GameObject>> Systems;
  bool ActivateSystemsNow = false;
  bool DisableSystemsNow = false;
  bool TriggerInitializeSystems = false;
  bool InitializeSystemsNow = false;

  VELMORA_FIELDS(SystemsHandler_Master, Systems, ActivateSystemsNow, DisableSystemsNow, TriggerInitializeSystems,
                 InitializeSystemsNow)

  void Awake() override;
  void Update() override;

 private:
  void SystemsHandler_InitializeSystems();
  void SetSystems(bool on);
};

}  // namespace velmora
