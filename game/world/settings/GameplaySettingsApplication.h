#pragma once

namespace velmora {

class GameObject;
class Settings_Master;
struct GameplaySettings_Database;

// Applies the hub's gameplay part on the map: speed units, traction control and anti-lock
// brakes on the player's car and its lamps, and the follow camera's damping; then the car-HUD
// card and the car's traction set-up a moment later.
class GameplaySettingsApplication {
 public:
  static void Run(Settings_Master& hub);

 private:
  static void Units(int index);
  static void TractionAndBrakes(const GameplaySettings_Database& g, GameObject& car);
  static void FollowCamera(int index);
  static void CarHudStep();
  static void CarDataStep();
  static bool Paused();
  static bool IntroRunning();
};

}  // namespace velmora
