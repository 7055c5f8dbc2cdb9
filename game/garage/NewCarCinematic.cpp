/*
 * While enabled, turns the dealer's car and the turntable in place and carries the garage camera
 * around the parking position. The regular view manager is switched off for that time and switched
 * on again at the end.
 */
#include "game/garage/NewCarCinematic.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "game/garage/CarDealer_Master.h"
#include "game/garage/GarageCarStand.h"
#include "game/garage/GarageViews_Master.h"
#include "game/garage/Garage_Master.h"
#include "game/garage/Velmora_Master.h"

namespace velmora {

VELMORA_COMPONENT(NewCarCinematic);

namespace {

GameObject* ShownCar() {
  const CarDealer_Master* dealer = CarDealer_Master::instance.get();
  return dealer ? dealer->PlayerCar.get() : nullptr;
}

Transform* Turntable() {
  const Velmora_Master* master = Velmora_Master::instance.get();
  return master && master->GarageGround ? master->GarageGround->transform()->Find("Turntable") : nullptr;
}

}  // namespace

void NewCarCinematic::OnEnable() {
  GarageViews_Master* views = GarageViews_Master::instance.get();
  // Without the views master running_ stays false, so Update and OnDisable do nothing either.
  if (!views) return;
  running_ = true;
  views->ViewManagerActive = false;
  // Turned by hand while the cinematic lasts, so the simulation must not push it back.
  GarageCarStand::SetKinematic(ShownCar(), true);
}

void NewCarCinematic::OnDisable() {
  // Undoes the changes of OnEnable just if they were made.
  if (!running_) return;
  running_ = false;
  if (GarageViews_Master* views = GarageViews_Master::instance.get()) views->ViewManagerActive = true;
  GarageCarStand::SetKinematic(ShownCar(), false);
}

void NewCarCinematic::Update() {
  if (!running_) return;
  const float dt = Time::deltaTime();
  const Garage_Master* garage = Garage_Master::instance.get();
  // Without a parking position the camera circles the world origin.
  const glm::vec3 pivot = garage && garage->CarParkingPosition ? garage->CarParkingPosition->transform()->position()
                                                                : glm::vec3(0.0f);
  if (GameObject* car = ShownCar()) {
    glm::vec3 e = car->transform()->localEulerAngles();
    e.y += SpinDegreesPerSecond * dt;
    car->transform()->SetLocalEulerAngles(e);
  }
  if (Transform* table = Turntable()) {
    glm::vec3 e = table->localEulerAngles();
    // The same rate as the car, so the car doesn't slide on the table.
    e.y += SpinDegreesPerSecond * dt;
    table->SetLocalEulerAngles(e);
  }
  const GarageViews_Master* views = GarageViews_Master::instance.get();
  if (VirtualCamera* camera = views ? views->GarageVirtualCamera.get() : nullptr) {
    const glm::quat turn = glm::angleAxis(glm::radians(OrbitDegreesPerSecond * dt), glm::vec3(0, 1, 0));
    // Turning the offset about the vertical axis keeps the camera's distance and height: after 90
    // degrees, an offset of (0, 2, 5) becomes (5, 2, 0).
    const glm::vec3 offset = camera->transform()->position() - pivot;
    camera->transform()->SetPosition(pivot + turn * offset);
  }
}

}  // namespace velmora
