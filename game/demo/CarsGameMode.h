#pragma once

namespace velmora {

// Whether a demo scene is the menu or a race.
enum class CarsGameMode { MainMenu = 0, InGame = 1 };

}  // namespace velmora
