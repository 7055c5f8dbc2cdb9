/*
 * Declares a one-shot component: the flag requests the set-up, ComponentsName selects the template
 * and the text reference receives the version.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Text.h"

namespace velmora {

// In every scene: builds the scene's manager template and shows the build version.
class SceneComponents_Master : public Component {
 public:
  static inline Ref<SceneComponents_Master> instance;
  static constexpr const char* kManagersPath = "0-Managers/Masters/";

  // Only the last part of the template's path; kManagersPath goes in front, so it must not repeat
  // the folder.
  std::string ComponentsName;
  std::string BuildNumber;
  Ref<GameObject> IntroContainer;
  Ref<Text> VelmoraBuild;
  // Raising it again builds another copy of the managers.
  bool Setup_SceneComponentsNow = false;

  VELMORA_FIELDS(SceneComponents_Master, ComponentsName, BuildNumber, IntroContainer, VelmoraBuild,
                 Setup_SceneComponentsNow)

  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace velmora
