#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace velmora {

class Camera;
class GameObject;

// Photographs a map from each of its viewpoints into a folder as "<viewpoint>.png", through a
// camera of its own drawn over every other and with the screens over the map switched off, then
// asks the game to quit. It waits for a scene that holds viewpoints; with none after a while it
// logs the fault and quits.
class MapScreenshots : public Component {
 public:
  std::string folder;
  int settleFrames = 45;  // each view is held so that levels of detail and shadows settle
  int patienceFrames = 600;

  void Update() override;
  // How the last tour ended: the pictures written, and whether any viewpoint was found.
  static inline int written = 0;
  static inline bool failed = false;

 private:
  bool FindViewpoints();
  std::vector<Ref<GameObject>> views_;
  Ref<Camera> camera_;
  size_t index_ = 0;
  int frames_ = 0, waited_ = 0;
};

}  // namespace velmora
