/*
 * Moves a scroll view sideways while the current pad's left stick is held left or right. Start
 * decides whether a pad is available, and Update does nothing until that flag is set and a current
 * pad exists.
 */
#include "game/shell/controls/Gamepad_Controller_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"

namespace velmora {

VELMORA_COMPONENT(Gamepad_Controller_Master);

void Gamepad_Controller_Master::Start() {
  for (const Gamepad& pad : Gamepad::all()) Log::Info(pad.name);
  if (!Gamepad::all().empty()) isGamepadAvailable = true;
}

void Gamepad_Controller_Master::Update() {
  const Gamepad* pad = Gamepad::current();
  if (!isGamepadAvailable || !pad) return;
  // Scaling by frame time keeps the speed independent of frame rate: a factor of 0.5 over a 0.02
  // second frame moves the normalized position by 0.01.
  const float step = GamepadSpeedFactor * Time::deltaTime();
  if (pad->IsPressed("leftStick/left")) {
    if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(scrollRect->normalizedPosition().x - step);
    Log::Info("leftStick.left.isPressed");
  }
  if (pad->IsPressed("leftStick/right")) {
    if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(scrollRect->normalizedPosition().x + step);
    Log::Info("leftStick.right.isPressed");
  }
  if (pad->IsPressed("leftStick/up")) Log::Info("leftStick.up.isPressed");
  if (pad->IsPressed("leftStick/down")) Log::Info("leftStick.down.isPressed");
}

}  // namespace velmora
