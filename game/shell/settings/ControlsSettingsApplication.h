#pragma once

namespace velmora {

class Settings_Master;

// Applies the hub's controls part on the map: which on-screen controls show, tilt, horizon,
// gearbox and clutch. Anywhere else it waits with the request raised.
class ControlsSettingsApplication {
 public:
  static void Run(Settings_Master& hub);

 private:
  static void Layout(int index);
  static void Gearbox(Settings_Master& hub, int type);
};

}  // namespace velmora
