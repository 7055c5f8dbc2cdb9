#include "game/customisation/ShopCamera.h"

#include <utility>

namespace velmora {

// Held in a function so a registration made while statics start finds it built.
ShopCamera::Views& ShopCamera::Registered() {
  static Views views;
  return views;
}

void ShopCamera::Register(Views views) { Registered() = std::move(views); }

void ShopCamera::ShowPart(GameObject* marker) {
  if (marker && Registered().part) Registered().part(*marker);
}

void ShopCamera::Back() {
  if (Registered().back) Registered().back();
}

}  // namespace velmora
