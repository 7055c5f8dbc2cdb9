#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Image.h"

namespace velmora {

// Swaps the sprites of the images below it for same-named sprites of its atlases.
class ReplaceSprites_Master : public Component {
 public:
  std::vector<std::string> spriteAtlas;
  std::vector<Ref<Image>> activeImagesComponents;
  std::vector<std::string> spriteNames;
  std::vector<std::string> newSprites;
  std::string spriteName;
  std::string sprite;
  bool GetSpritesNow = false;
  bool ReplaceSpritesNow = false;
  VELMORA_FIELDS(ReplaceSprites_Master, spriteAtlas, spriteName, sprite, GetSpritesNow, ReplaceSpritesNow)

  void Update() override;
};

}  // namespace velmora
