#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// The map's world streamer, for a map of one tile: the scene holds the whole world, so once the
// streamer is on and has a player to load around, the tile counts as in on its next frame and the
// loading progress passes 1.
class WorldStreamer : public Component {
 public:
  static constexpr float kLoadedProgress = 2.0f;

  Ref<GameObject> player;
  float LoadingProgress = 0.0f;
  VELMORA_FIELDS(WorldStreamer, player, LoadingProgress)

  void Update() override;
};

}  // namespace velmora
