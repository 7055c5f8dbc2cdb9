/*
 * Steers the garage camera by a set of view flags that are raised from outside or by the shop
 * camera's callbacks. Each Update first settles pending setup, the plates screen and the step
 * length for this frame, then lets the first raised flag lower the others and move the camera one
 * step towards its point. A flag stays up after its step, so the glide goes on over the following
 * frames. Free look suspends the steps and lets a drag orbit the camera instead.
 */
#include "game/garage/GarageViews_Master.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/input/Input.h"
#include "game/customisation/ShopCamera.h"
#include "game/customisation/plates/CarPlates_Master.h"
#include "game/garage/PlayerCarsMaster.h"
#include "game/online/accounts/AccountEvents.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/ui/ButtonSwitcher.h"

namespace velmora {

VELMORA_COMPONENT(GarageViews_Master);

// A handed-over account's garage sets its views up again.
[[maybe_unused]] static const bool setUpOnHandOver = AccountEvents::OnHandOver([] {
  if (auto* views = GarageViews_Master::instance.get()) views->Setup = true;
});

void GarageViews_Master::Awake() {
  if (instance) return;
  instance = this;
  // Both callbacks go through instance when they are called, so they do nothing while it is empty.
  ShopCamera::Register({[](GameObject& marker) {
                          if (auto* views = instance.get()) views->ShowCarPart(marker);
                        },
                        [] {
                          if (auto* views = instance.get()) views->BackFromCarPart();
                        }});
  // A focus object assigned beforehand is kept; otherwise one is created under this object.
  if (!CarPartFocusViewObj) {
    CarPartFocusViewObj = GameObject::Create("CarPartFocusViewObj");
    CarPartFocusViewObj->transform()->SetParent(transform(), false);
  }
}

// ViewStep and ShowCarPart lower the other views through this list, so a new view's flag has to be
// added here or it would stay up beside another.
std::array<bool*, 6> GarageViews_Master::Flags() {
  return {&GarageView, &VisualCustomizationsView, &PlatesView, &PartsCustomizationsView, &DealerView, &CarPartView};
}

void GarageViews_Master::ShowCarPart(GameObject& marker) {
  // Moving from one part straight to another keeps the view remembered at the first, so going back
  // does not end at a part.
  if (!CarPartView) {
    beforeCarPart_ = nullptr;
    for (bool* flag : Flags())
      if (*flag && flag != &GarageView && !beforeCarPart_) beforeCarPart_ = flag;
  }
  for (bool* flag : Flags()) *flag = false;
  CarPartView = true;
  CarPartViewObj = &marker;
}

// Another view raised meanwhile has already taken the camera away.
void GarageViews_Master::BackFromCarPart() {
  if (!CarPartView) return;
  CarPartView = false;
  *(beforeCarPart_ ? beforeCarPart_ : &GarageView) = true;
  beforeCarPart_ = nullptr;
}

void GarageViews_Master::PlaceCarPartFocus() {
  GameObject* marker = CarPartViewObj.get();
  GameObject* focus = CarPartFocusViewObj.get();
  if (!marker || !focus) return;
  const Transform* t = marker->transform();
  // Dropping the sideways coordinate puts the focus on the middle line: a marker at local (0.9,
  // 0.4, 1.3) gives (0, 0.4, 1.3), which the parent then turns into a world position.
  const glm::vec3 across{0.0f, t->localPosition().y, t->localPosition().z};
  focus->transform()->SetPosition(t->parent() ? t->parent()->TransformPoint(across) : across);
}

void GarageViews_Master::Start() {
  CameraSpeed = BaseCameraSpeed;
  ViewManagerActive = true;
}

void GarageViews_Master::Update() {
  GVM_Setup();
  GVM_ViewManager();
}

void GarageViews_Master::GVM_Setup() {
  if (Setup) {
    const PlayerCarsMaster* cars = PlayerCarsMaster::instance.get();
    // Assigned and not just raised, so the garage view's flag is lowered when there is no current
    // car.
    GarageView = cars && cars->Player;
    Setup = false;
  }
  // The plates screen lies below the garage: its view follows the screen being open.
  const CarPlates_Master* plates = CarPlates_Master::instance.get();
  // Acts only when the open state changes, so the flag is not raised again on every frame in
  // between.
  if (const bool open = plates && plates->isPlateSystemActive; open != platesShown_) {
    platesShown_ = open;
    (open ? PlatesView : GarageView) = true;
  }
  const Settings_Master* settings = Settings_Master::instance.get();
  // Falls back to 60 when no positive frame rate is known, which also avoids a division by zero. A
  // speed of 6 then gives steps of 0.1 per frame.
  const float fps = settings && settings->fps > 0 ? settings->fps : 60.0f;
  ActiveCameraSpeed = CameraSpeed / fps;
}

void GarageViews_Master::GVM_ViewManager() {
  if (ViewManagerActive) {
    // In this order: when several flags are raised in one frame the first wins and lowers the rest.
    ViewStep(GarageView, GarageViewObj, GarageFocusViewObj, true);
    // This view shares the garage's focus, and without a point of its own it still turns the
    // camera while leaving it in place.
    ViewStep(VisualCustomizationsView, VisualCustomizationsViewObj, GarageFocusViewObj, false);
    ViewStep(PlatesView, PlatesViewObj, PlatesFocusViewObj, false);
    ViewStep(PartsCustomizationsView, PartsCustomizationsViewObj, PartsCustomizationsFocusViewObj, false);
    ViewStep(DealerView, DealerViewObj, CarDealerFocusViewObj, true);
    // Placed before the step and again on every frame, so the camera looks at the marker's current
    // position.
    if (CarPartView) PlaceCarPartFocus();
    ViewStep(CarPartView, CarPartViewObj, CarPartFocusViewObj, true);
  }
  GVM_FreeLookCameraManager();
}

void GarageViews_Master::ViewStep(bool& flag, const Ref<GameObject>& point, const Ref<GameObject>& focus,
                                  bool needsPoint) {
  if (!flag) return;
  // The others are lowered before the camera is checked, so the choice of view holds even when
  // nothing can be moved.
  for (bool* other : Flags())
    if (other != &flag) *other = false;
  VirtualCamera* camera = GarageVirtualCamera.get();
  if (!camera || (needsPoint && !point)) return;
  if (point) {
    Transform* t = camera->transform();
    const glm::vec3 from = t->position(), to = point->transform()->position();
    const float left = glm::distance(from, to);
    // The last step lands exactly on the point instead of overshooting: with 0.25 left and steps
    // of 0.1, the third step covers the remaining 0.05. This also catches a distance of zero
    // before the division below. A negative speed jumps there at once.
    if (left <= ActiveCameraSpeed || ActiveCameraSpeed < 0) t->SetPosition(to);
    else t->SetPosition(from + (to - from) * (ActiveCameraSpeed / left));
  }
  camera->lookAt = focus;
}

void GarageViews_Master::GVM_FreeLookCameraManager() {
  const bool pressed = FreeLookButton && FreeLookButton->isPressed;
  if (pressed) {
    ViewManagerActive = false;
    orbitControl_ = true;
    FreeLookState = 1;
  } else if (FreeLookState == 1) {
    // Lowered on the first frame after the release, so one release starts one timer.
    FreeLookState = 0;
    Invoke(kFreeLookResume, [this] {
      // If the button is held again when the delay ends, free look goes on and the next release
      // starts its own timer.
      if (FreeLookButton && FreeLookButton->isPressed) return;
      ViewManagerActive = true;
      orbitControl_ = false;
    });
  }
  // orbitControl_ stays on through the delay after a release, so a drag still orbits until the
  // glide resumes.
  if (orbitControl_ && isOrbitOn) Orbit();
}

// A sideways drag turns the camera around what it looks at, at its height and distance.
void GarageViews_Master::Orbit() {
  VirtualCamera* camera = GarageVirtualCamera.get();
  Input* input = Input::current();
  if (!camera || !camera->lookAt || !input) return;
  const float dx = input->mouse().delta.x;
  if (dx == 0.0f) return;
  const glm::vec3 pivot = camera->lookAt->transform()->position();
  const glm::vec3 offset = camera->transform()->position() - pivot;
  // A drag of 40 pixels turns the camera by 10 degrees. The delta already covers the movement
  // since the last frame, so no frame time is applied.
  const glm::quat turn = glm::angleAxis(glm::radians(dx * kOrbitPerPixel), glm::vec3(0, 1, 0));
  camera->transform()->SetPosition(pivot + turn * offset);
}

}  // namespace velmora
