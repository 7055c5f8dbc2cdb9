#pragma once
#include <string>

#include "engine/core/Component.h"

namespace velmora {

// A start straight into a scene, for testing and development: the scene is loaded instead of the
// home scene, and once its persistent player profile exists the device's active account is
// handed to it (without one the drive runs unsaved), as the home scene's accounts would.
class DirectSceneStart : public Component {
 public:
  // False (logged) when no scene has the name.
  static bool Launch(const std::string& scene);

  void Update() override;
};

}  // namespace velmora
