/*
 * Declares the component behind the loading screen. The target scene's name, the picture lists,
 * the tips and the two indices sit in reflected fields, while the drawing work is split into
 * private steps for the background and for the tip.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

// The persistent loading screen: a random background of the target scene and a random tip (a
// language-table key).
class LoadingScreen_Master : public Component {
 public:
  // Static, so one slot is shared by all scenes, and empty until an instance is stored in it.
  static inline Ref<LoadingScreen_Master> instance;

  Ref<GameObject> LoadingScreenContainer;
  Ref<Image> LoadingBackground;
  Ref<Text> LoadingDescriptionsText;
  std::string LoadingSceneName;
  int indx = 0;
  int descriptionIndx = 0;
  std::vector<std::string> Garage_LoadingBackgrounds;
  std::vector<std::string> ZIZ_LoadingBackgrounds;
  std::vector<std::string> LoadingDescriptions;
  bool Load_BackgroundImageNow = false;

  VELMORA_FIELDS(LoadingScreen_Master, LoadingScreenContainer, LoadingBackground, LoadingDescriptionsText,
                 LoadingSceneName, indx, descriptionIndx, Garage_LoadingBackgrounds, ZIZ_LoadingBackgrounds,
                 LoadingDescriptions, Load_BackgroundImageNow)

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Load_BackgroundImage();
  // The list comes in as an argument, so one routine can serve both background lists.
  void ShowBackground(const std::vector<std::string>& pictures, const char* set);
  void ShowTip();
};

}  // namespace velmora
