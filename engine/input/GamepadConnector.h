#pragma once
#include <map>

#include <SDL2/SDL.h>

namespace velmora {

class Input;

// Opens the pads SDL sees and closes those it lost, found by polling each frame so that no
// event pump is needed, and copies their state into the input service.
class GamepadConnector {
 public:
  GamepadConnector();
  ~GamepadConnector();
  GamepadConnector(const GamepadConnector&) = delete;
  GamepadConnector& operator=(const GamepadConnector&) = delete;

  void Poll(Input& input);

 private:
  void Attach(Input& input);
  void Detach(Input& input);
  void Read(Input& input);

  bool ready_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  std::map<SDL_JoystickID, SDL_Joystick*> joysticks_;
};

}  // namespace velmora
