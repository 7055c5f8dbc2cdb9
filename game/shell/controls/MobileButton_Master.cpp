/*
 * Turns pointer events on one on-screen button into control values on the shared
 * General_Controllers_Master. The pointer handlers only set flags; Update reads them, calling
 * Press while the button is held and Release when one is asked for. MobileController decides which
 * control both of them touch. The two arrows also share a claim on the steering, kept in the
 * controller object, so each checks that claim before it writes or clears the direction.
 */
#include "game/shell/controls/MobileButton_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "game/shell/controls/General_Controllers_Master.h"

namespace velmora {

VELMORA_COMPONENT(MobileButton_Master);

void MobileButton_Master::OnPointerDown(const PointerEventData&) {
  // Zero marks a press whose pointer up is still to come; OnPointerUp sets it to 1.
  isPressedIndx = 0;
  isPressed = true;
}

void MobileButton_Master::OnPointerUp(const PointerEventData&) {
  // A pointer up with no open press, such as a second one in a row or one after OnDisable, asks
  // for no release.
  if (!isPressed || isPressedIndx != 0) return;
  checkPressedButtons = true;
  Invoke(0.15f, [this] { checkPressedButtons = true; });
  isPressedIndx = 1;
  isPressed = false;
}

void MobileButton_Master::Update() {
  // Press runs before Release, so when both flags are set in one frame the released value is the
  // one that stays.
  if (isPressed) Press();
  if (checkPressedButtons) Release();
}

void MobileButton_Master::Press() {
  General_Controllers_Master* c = General_Controllers_Master::instance.get();
  if (!c) return;
  switch (MobileController) {
    case MobileControllers::Gas: c->_Throttle = 1.0f; break;
    case MobileControllers::Brake: c->_Brake = 1.0f; break;
    case MobileControllers::HandBrake: c->_Handbrake = 1.0f; break;
    case MobileControllers::Nitrous: c->_Nitrous = 1.0f; break;
    case MobileControllers::Clutch: c->_Clutch = 1.0f; break;
    case MobileControllers::RightArrow:
      // The first arrow down wins: with the right arrow held, a press of the left changes nothing.
      // In later frames of the same hold the claim is already taken, so x simply keeps its value.
      if (!c->SteeringDirections && !c->LeftArrow) {
        c->_SteeringDirections.x = 1.0f;
        c->SteeringDirections = true;
        c->RightArrow = true;
      }
      break;
    case MobileControllers::LeftArrow:
      if (!c->SteeringDirections && !c->RightArrow) {
        c->_SteeringDirections.x = -1.0f;
        c->LeftArrow = true;
        c->SteeringDirections = true;
      }
      break;
    case MobileControllers::ShiftUp:
      // The index lets one hold ask for one shift only, though Press runs every frame. Release
      // puts it back to 0 for the next press.
      if (ShiftUpIndx == 0) {
        c->_GearShiftUp = true;
        ShiftUpIndx = 1;
      }
      break;
    case MobileControllers::ShiftDown:
      if (ShiftDownIndx == 0) {
        c->_GearShiftDown = true;
        ShiftDownIndx = 1;
      }
      break;
    case MobileControllers::Camera:
      if (CameraIndx == 0) {
        c->_ChangeCamera = true;
        CameraIndx = 1;
      }
      break;
    case MobileControllers::Steering: break;
  }
}

void MobileButton_Master::Release() {
  General_Controllers_Master* c = General_Controllers_Master::instance.get();
  if (c) {
    switch (MobileController) {
      case MobileControllers::Gas: c->_Throttle = 0.0f; break;
      case MobileControllers::Brake: c->_Brake = 0.0f; break;
      case MobileControllers::HandBrake: c->_Handbrake = 0.0f; break;
      case MobileControllers::Nitrous: c->_Nitrous = 0.0f; break;
      case MobileControllers::Clutch: c->_Clutch = 0.0f; break;
      case MobileControllers::RightArrow:
        // Only the arrow that holds the claim may give it up. If left is tapped while right is
        // held, the left button's Release finds LeftArrow false and x stays 1.
        if (c->SteeringDirections && c->RightArrow && !c->LeftArrow) {
          c->_SteeringDirections.x = 0.0f;
          c->SteeringDirections = false;
          c->RightArrow = false;
        }
        break;
      case MobileControllers::LeftArrow:
        if (c->SteeringDirections && c->LeftArrow && !c->RightArrow) {
          c->_SteeringDirections.x = 0.0f;
          c->SteeringDirections = false;
          c->LeftArrow = false;
        }
        break;
      case MobileControllers::ShiftUp: ShiftUpIndx = 0; break;
      case MobileControllers::ShiftDown: ShiftDownIndx = 0; break;
      case MobileControllers::Camera: CameraIndx = 0; break;
      case MobileControllers::Steering: break;
    }
  }
  // Cleared even when no controller exists, so each request runs Release once.
  checkPressedButtons = false;
}

// Hidden controls let go of everything they may hold, since a hidden button never sees the
// pointer go up: the clutch too, and an arrow its hold on the steering, or the next press of
// either arrow would be ignored.
void MobileButton_Master::OnDisable() {
  isPressed = false;
  General_Controllers_Master* c = General_Controllers_Master::instance.get();
  if (!c) return;
  // These resets apply whatever control this button has, so disabling any one button also drops
  // values that others wrote.
  c->_Throttle = c->_Brake = c->_Handbrake = c->_Nitrous = 0.0f;
  c->_Clutch = 0.0f;
  c->_GearShiftUp = c->_GearShiftDown = false;
  c->_SteeringDirections.x = 0.0f;
  // Release frees the steering claim only if this arrow owns it, and the other arrow's claim is
  // left alone.
  if (MobileController == MobileControllers::RightArrow || MobileController == MobileControllers::LeftArrow) Release();
}

}  // namespace velmora
