#pragma once
#include "engine/reflect/Record.h"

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

// A state beyond the last would show no panel at all.
template <>
struct velmora::reflect::EnumLast<velmora::GameState> {
  static constexpr velmora::GameState last = velmora::GameState::Replay;
};
