#pragma once
#include "engine/core/Component.h"
#include "game/world/markers/HiddenMarker.h"

namespace velmora {

// Empty components that mark the map's objects; the scene's systems find them by type.

// Marks a grass object.
class Grass_Ref : public Component {};

// Marks a tree object.
class Trees_Ref : public Component {};

// A map-border zone; entering it sends the car back to a respawn point.
class Boarder_Ref : public HiddenMarker {};

// The gas station's stop zone.
class GasStation_Ref : public HiddenMarker {};

// The in-world garage spot's stop zone.
class Gameplay_MyGarage_Ref : public HiddenMarker {};

// A spawn spot: the car takes its position and rotation.
class StartPosition_Ref : public HiddenMarker {};

// A respawn pose beside a road, facing along it.
class RespawnPoints_Ref : public HiddenMarker {};

}  // namespace velmora
