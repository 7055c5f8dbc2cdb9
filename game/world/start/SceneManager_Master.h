#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Record.h"
#include "game/world/start/WorldStreamer.h"

namespace velmora {

// Binds the scene's first active streamer to the map's player car, 1.5 s after its first frame.
class SceneManager_Master : public Component {
 public:
  Ref<WorldStreamer> Streamer;
  bool getStreamersNow = false;
  VELMORA_FIELDS(SceneManager_Master, Streamer, getStreamersNow)

  void Start() override;
  void Update() override;
};

}  // namespace velmora
