#pragma once

namespace velmora {

// The demo's screen states.
enum class GameState {
  MainMenu = 0,
  VehicleSelect = 1,
  TrackSelect = 2,
  Customize = 3,
  Settings = 4,
  StartingGrid = 5,
  Racing = 6,
  Paused = 7,
  Complete = 8,
  Replay = 9
};

}  // namespace velmora
