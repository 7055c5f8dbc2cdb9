#pragma once

namespace velmora {

class Settings_Master;

// Applies the hub's audio part: the car's sound volumes, the listener, music and effects.
class AudioSettingsApplication {
 public:
  static void Run(Settings_Master& hub);

 private:
  static void CarVolumes(Settings_Master& hub);
  static void GearboxAndTurbo(Settings_Master& hub);
  static void ListenerStep();
};

}  // namespace velmora
