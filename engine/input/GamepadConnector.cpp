/*
 * Keeps the input service's pads and joysticks in step with the devices SDL reports. Each poll
 * refreshes SDL's state, drops lost devices, opens new ones and copies the axes and buttons
 * across. Devices that SDL has a controller mapping for become gamepads with the standard layout;
 * the others become joysticks with plain numbered axes and buttons. SDL's instance id is the key
 * in both maps here and in the input service, which ties the three together.
 */
#include "engine/input/GamepadConnector.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace velmora {
namespace {

// SDL axes run from -32768 to 32767, so full negative would give about -1.00003; the clamp makes
// it exactly -1.
float Axis(SDL_GameController* c, SDL_GameControllerAxis a) {
  return std::max(-1.0f, SDL_GameControllerGetAxis(c, a) / 32767.0f);
}

}  // namespace

GamepadConnector::GamepadConnector() {
  // On failure ready_ stays false, which turns Poll and the destructor into no-ops, so the
  // subsystem is not shut down without having been started.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning("no gamepad support: ", SDL_GetError());
    return;
  }
  // Pads are polled here; their events would only pile up in the window's queue.
  SDL_GameControllerEventState(SDL_IGNORE);
  SDL_JoystickEventState(SDL_IGNORE);
  ready_ = true;
}

GamepadConnector::~GamepadConnector() {
  if (!ready_) return;
  // The handles belong to this object and must be closed while the subsystem is still running.
  for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
  for (auto& [id, j] : joysticks_) SDL_JoystickClose(j);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadConnector::Poll(Input& input) {
  if (!ready_) return;
  // With events ignored, nothing else here refreshes the state; this call updates plain joysticks
  // as well.
  SDL_GameControllerUpdate();
  Detach(input);
  // Attaching before reading gives a new pad its real button state in the same poll, so buttons
  // already held become part of its baseline frame.
  Attach(input);
  Read(input);
}

void GamepadConnector::Attach(Input& input) {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    // The index i only counts the devices present now and can shift when one is unplugged; the
    // instance id stays with a device while it is connected.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
    // A negative id is SDL's error value. Known ids are skipped, so each device is opened once;
    // one that failed to open is in neither map and is tried again at the next poll.
    if (id < 0 || controllers_.count(id) || joysticks_.count(id)) continue;
    if (SDL_IsGameController(i)) {
      if (SDL_GameController* c = SDL_GameControllerOpen(i)) {
        controllers_[id] = c;
        const char* name = SDL_GameControllerName(c);
        input.ConnectGamepad(id, name ? name : "Gamepad");
        Log::Info("gamepad connected: ", name ? name : "Gamepad");
      }
    } else if (SDL_Joystick* j = SDL_JoystickOpen(i)) {
      joysticks_[id] = j;
      const char* name = SDL_JoystickName(j);
      input.ConnectJoystick(id, name ? name : "Joystick");
      Log::Info("joystick connected: ", name ? name : "Joystick");
    }
  }
}

void GamepadConnector::Detach(Input& input) {
  for (auto it = controllers_.begin(); it != controllers_.end();) {
    if (SDL_GameControllerGetAttached(it->second)) {
      ++it;
      continue;
    }
    Log::Info("gamepad disconnected");
    SDL_GameControllerClose(it->second);
    input.Disconnect(it->first);
    // erase returns the next entry, so the loop advances only in the branch that keeps a device.
    it = controllers_.erase(it);
  }
  for (auto it = joysticks_.begin(); it != joysticks_.end();) {
    if (SDL_JoystickGetAttached(it->second)) {
      ++it;
      continue;
    }
    Log::Info("joystick disconnected");
    SDL_JoystickClose(it->second);
    input.Disconnect(it->first);
    it = joysticks_.erase(it);
  }
}

void GamepadConnector::Read(Input& input) {
  // Indexed by Gamepad::Button, so the order must match that enum: South is A, East is B, and so
  // on to DpadRight.
  static constexpr SDL_GameControllerButton kButtons[Gamepad::ButtonCount] = {
      SDL_CONTROLLER_BUTTON_A,           SDL_CONTROLLER_BUTTON_B,          SDL_CONTROLLER_BUTTON_X,
      SDL_CONTROLLER_BUTTON_Y,           SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
      SDL_CONTROLLER_BUTTON_START,       SDL_CONTROLLER_BUTTON_BACK,       SDL_CONTROLLER_BUTTON_LEFTSTICK,
      SDL_CONTROLLER_BUTTON_RIGHTSTICK,  SDL_CONTROLLER_BUTTON_DPAD_UP,    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
      SDL_CONTROLLER_BUTTON_DPAD_LEFT,   SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
  };
  for (auto& [id, c] : controllers_) {
    Gamepad* g = input.FindGamepad(id);
    // The service may have dropped this id through its own Disconnect; the open device is then
    // just not copied.
    if (!g) continue;
    // SDL's y axes point down; the game's point up.
    g->leftStick = {Axis(c, SDL_CONTROLLER_AXIS_LEFTX), -Axis(c, SDL_CONTROLLER_AXIS_LEFTY)};
    g->rightStick = {Axis(c, SDL_CONTROLLER_AXIS_RIGHTX), -Axis(c, SDL_CONTROLLER_AXIS_RIGHTY)};
    // Triggers rest at 0, and a reading of 16384 gives about 0.5.
    g->leftTrigger = std::max(0.0f, Axis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    g->rightTrigger = std::max(0.0f, Axis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    for (int b = 0; b < Gamepad::ButtonCount; ++b) g->buttons[static_cast<size_t>(b)] = SDL_GameControllerGetButton(c, kButtons[b]);
  }
  for (auto& [id, j] : joysticks_) {
    Joystick* js = input.FindJoystick(id);
    if (!js) continue;
    // SDL returns a negative count on error; without the max it would turn into a huge size.
    js->axes.resize(static_cast<size_t>(std::max(0, SDL_JoystickNumAxes(j))));
    for (size_t a = 0; a < js->axes.size(); ++a)
      js->axes[a] = std::max(-1.0f, SDL_JoystickGetAxis(j, static_cast<int>(a)) / 32767.0f);
    js->buttons.resize(static_cast<size_t>(std::max(0, SDL_JoystickNumButtons(j))));
    for (size_t b = 0; b < js->buttons.size(); ++b) js->buttons[b] = SDL_JoystickGetButton(j, static_cast<int>(b));
  }
}

}  // namespace velmora
