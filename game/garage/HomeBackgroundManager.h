#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Image.h"

namespace velmora {

// Pictures of the open map cycling behind a home screen, and that screen's way onto the map.
class HomeBackgroundManager : public Component {
 public:
  static constexpr float kPictureSeconds = 3.0f, kLoadDelay = 0.25f;

  Ref<GameObject> MainContainer;
  Ref<GameObject> LoadingContainer;
  Ref<Image> BackgroundContainer;
  std::vector<std::string> Backgrounds;
  int BackgroundsIndx = 0;
  bool SetNewBackgroundNow = false;

  VELMORA_FIELDS(HomeBackgroundManager, MainContainer, LoadingContainer, BackgroundContainer, Backgrounds,
                 BackgroundsIndx, SetNewBackgroundNow)
  VELMORA_ACTIONS(HomeBackgroundManager, LoadZIZ)

  // Leaves for the map named ZIZ through the home scene's one route onto it; a refused route
  // brings the screen back.
  void LoadZIZ();

  void Start() override;
  void Update() override;

 private:
  void SetNewBackground();
};

}  // namespace velmora
