#pragma once

namespace velmora {

class GameObject;
class Settings_Master;

// Applies the hub's controls part on the map: which on-screen controls show, tilt, horizon,
// gearbox and clutch. At home, or while play is paused, it waits with the request raised.
class ControlsSettingsApplication {
 public:
  static void Run(Settings_Master& hub);

 private:
  static void Layout(int index);
  static void Gearbox(Settings_Master& hub, GameObject& car, int type);
};

}  // namespace velmora
