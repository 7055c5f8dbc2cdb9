/*
 * Polls four request flags every frame and clears each one once it has been acted on. Two of them
 * switch the listed objects on or off, one starts a two-second delay, and the last passes the
 * request on to the shop screens by raising their own flags. The end of the delay raises that last
 * flag, so the screens are asked in a later update.
 */
#include "game/garage/SystemsHandler_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "game/garage/CarBuilds_Master.h"
#include "game/customisation/PaintingSystem_BodyParts.h"
#include "game/customisation/RimsSystem.h"
#include "game/customisation/SkinsSystem.h"
#include "game/customisation/TiresSystem.h"
#include "game/garage/CarBrand_Master.h"
#include "game/garage/Garage_Master.h"
#include "game/garage/Velmora_Master.h"

namespace velmora {

VELMORA_COMPONENT(SystemsHandler_Master);

void SystemsHandler_Master::Awake() {
  if (!instance) instance = this;
}

void SystemsHandler_Master::Update() { SystemsHandler_InitializeSystems(); }

void SystemsHandler_Master::SystemsHandler_InitializeSystems() {
  // Requests made while this flag is up are kept, not lost: they are handled in the first update
  // after it drops.
  if (Velmora_Master* vm = Velmora_Master::instance.get(); vm && vm->isGameDownloading_Updating) return;
  if (ActivateSystemsNow) {
    SetSystems(true);
    ActivateSystemsNow = false;
  }
  // If both switches are requested in the same frame, this one runs second and the objects end up
  // off.
  if (DisableSystemsNow) {
    SetSystems(false);
    DisableSystemsNow = false;
  }
  if (TriggerInitializeSystems) {
    Invoke(2.0f, [this] { InitializeSystemsNow = true; });
    TriggerInitializeSystems = false;
  }
  if (InitializeSystemsNow) {
    if (auto* m = CarBuilds_Master::instance.get()) m->Initialize = true;
    if (auto* m = PaintingSystem_BodyParts::instance.get()) m->Initialize = true;
    if (auto* m = RimsSystem::instance.get()) m->Initialize = true;
    if (auto* m = TiresSystem::instance.get()) m->Initialize = true;
    if (auto* m = SkinsSystem::instance.get()) m->Initialize = true;
    if (auto* m = Garage_Master::instance.get()) m->Initialize = true;
    if (auto* m = CarBrand_Master::instance.get()) m->CarBrand_SetupNow = true;
    InitializeSystemsNow = false;
  }
}

void SystemsHandler_Master::SetSystems(bool on) {
  for (auto& s : Systems)
    if (s) s->SetActive(on);
}

}  // namespace velmora
