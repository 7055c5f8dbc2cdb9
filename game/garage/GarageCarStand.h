#pragma once

namespace velmora {

class GameObject;

// How the home scene holds a car it shows (the garage's, the dealer's preview, the one parked at
// start): still under its own input hub, kinematic while it waits out of sight, then parked on the
// turntable behind the waiting spinner.
class GarageCarStand {
 public:
  // The player's controls do not reach it and the handbrake holds it.
  static void HoldStill(GameObject* car);
  static void SetKinematic(GameObject* car, bool on);
  // On the garage's parking spot, with the spot's position and local rotation.
  static void Park(GameObject* car);
  // The waiting spinner shown; hidden again with its angle reset and its turn re-armed.
  static void ShowSpinner(bool on);
};

}  // namespace velmora
