/*
 * Saves a car's assist settings at the first hold and restores them at the hand-back.
 */
#include "game/racing/ai/AiDriverAssists.h"

#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarController.h"

namespace velmora {

void AiDriverAssists::Hold(Car& car, CarController& hub, bool traction) {
  // Saving again on a later hold would record the forced values as the car's own.
  if (!held_) {
    carTraction_ = car.TCS;
    hubSpeedAssist_ = hub.steerSpeedAssist;
    traction_ = traction;
  }
  held_ = true;
  if (traction_) car.TCS = true;
  hub.steerSpeedAssist = false;
}

void AiDriverAssists::HandBack(Car* car, CarController* hub) {
  if (!held_) return;
  // TCS is put back only if this hold had forced it.
  if (car && traction_) car->TCS = carTraction_;
  if (hub) hub->steerSpeedAssist = hubSpeedAssist_;
  held_ = false;
}

}  // namespace velmora
