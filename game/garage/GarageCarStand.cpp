/*
 * Static helpers that hold, place and cover a displayed car; they keep no state and do nothing
 * when the object or component they need is missing.
 */
#include "game/garage/GarageCarStand.h"

#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "game/cars/physics/CarController.h"
#include "game/garage/Garage_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"
#include "game/shell/ui/SpinUi.h"

namespace velmora {

void GarageCarStand::HoldStill(GameObject* car) {
  if (auto* controller = car ? car->GetComponent<CarController>() : nullptr) {
    // The controller is left enabled because the hold works through its own inputs, AiInput and a
    // full handbrake.
    controller->SetEnabled(true);
    controller->AiInput = true;
    controller->_HandbrakeAxis = 1;
  }
}

void GarageCarStand::SetKinematic(GameObject* car, bool on) {
  if (auto* body = car ? car->GetComponent<RigidBody>() : nullptr) body->isKinematic = on;
}

void GarageCarStand::Park(GameObject* car) {
  Garage_Master* garage = Garage_Master::instance.get();
  GameObject* spot = garage ? garage->CarParkingPosition.get() : nullptr;
  if (!car || !spot) return;
  car->transform()->SetPosition(spot->transform()->position());
  // These angles are relative to each object's parent, so car and spot face alike when their
  // parents are turned alike.
  car->transform()->SetLocalEulerAngles(spot->transform()->localEulerAngles());
}

void GarageCarStand::ShowSpinner(bool on) {
  Shared_Ui_Master* ui = Shared_Ui_Master::instance.get();
  if (!ui) return;
  SetActive(ui->WaitForLoadingMenu, on);
  if (on || !ui->WaitForLoadingMenu) return;
  if (auto* spin = ui->WaitForLoadingMenu->GetComponentInChildren<SpinUi>(true)) {
    // Reset on hiding, so the next showing starts from a zero angle.
    spin->ZAxis = 0.0f;
    spin->activateSpin360 = true;
  }
}

}  // namespace velmora
