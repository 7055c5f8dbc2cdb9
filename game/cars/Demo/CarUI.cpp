/*
 * Keeps the first CarUI to wake as the shared instance; the update methods are empty and Refresh
 * only clears targetFound.
 */
#include "game/cars/Demo/CarUI.h"

#include "engine/core/ComponentRegistry.h"

namespace velmora {

VELMORA_COMPONENT(CarUI);

void CarUI::Awake() {
  if (!instance) instance = Ref<CarUI>(this);
}

void CarUI::OnDestroy() {
  // Destroying a duplicate leaves the shared instance in place.
  if (instance.get() == this) instance = {};
}

void CarUI::Update() {}
void CarUI::FixedUpdate() {}

void CarUI::Refresh() { targetFound = false; }
void CarUI::UpdateTacho(Car&) {}
void CarUI::UpdateUI(Car&) {}

}  // namespace velmora
