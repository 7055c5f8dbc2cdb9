#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ComponentAction.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Record.h"

namespace velmora {

class ColorGrading;
class ConfigParser;

// The demo's graphics settings file: "Game.json" (ini text) in the data folder, whose colour
// section grades the camera's picture. Home reads it again.
class GameConfiguration : public Component {
 public:
  static constexpr const char* kFile = "/Game";
  static constexpr const char* kExtension = "json";

  Ref<GameObject> camera;
  std::unique_ptr<ConfigParser> parser;
  Ref<ColorGrading> colorGrading;
  bool hasConfiguration = false;

  VELMORA_FIELDS(GameConfiguration, camera)
  VELMORA_ACTIONS(GameConfiguration, Reload)

  GameConfiguration();
  ~GameConfiguration() override;

  void Start() override;
  void Update() override;

  void Reload() { hasConfiguration = false; }
  void LoadGraphics();
  void LoadIBL() {}

 private:
  void ReadFile();
};

}  // namespace velmora
