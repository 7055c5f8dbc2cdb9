#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace velmora {

// The home scene's flow as the layers below the garage see it: the requests they raise on it and
// what they read of it. The home scene's master (the garage's Velmora_Master) derives from it.
class HomeSession : public Component {
 public:
  // The home scene's master while it lives; none on the map.
  static inline Ref<HomeSession> current;

  static bool Running() { return static_cast<bool>(current); }

  Ref<GameObject> GarageGround;
  bool isGameDownloading_Updating = false;
  bool ReStartGame = false;
  bool isLoadingComplete = false;
  bool StartTheGameIntroNow = false;
};

}  // namespace velmora
