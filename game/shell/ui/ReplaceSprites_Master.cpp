/*
 * Works in two one-shot steps driven by flags: GetSpritesNow gathers the images, ReplaceSpritesNow
 * looks up each one's sprite in the atlases. With both set, one Update gathers first and then
 * replaces.
 */
#include "game/shell/ui/ReplaceSprites_Master.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SpriteLibrary.h"

namespace velmora {

VELMORA_COMPONENT(ReplaceSprites_Master);

void ReplaceSprites_Master::Update() {
  if (GetSpritesNow) {
    activeImagesComponents.clear();
    for (Image* i : gameObject()->GetComponentsInChildren<Image>(true)) activeImagesComponents.emplace_back(i);
    GetSpritesNow = false;
  }
  if (ReplaceSpritesNow) {
    for (const Ref<Image>& ref : activeImagesComponents) {
      Image* image = ref.get();
      if (!image) continue;
      if (image->sprite.empty()) {
        spriteNames.push_back("Null");
        continue;
      }
      spriteName = image->sprite;
      spriteNames.push_back(spriteName);
      // The search goes on after a match, so the last matching atlas wins: with matches in A and
      // B, newSprites gets two entries and the image keeps B's sprite.
      for (const std::string& atlas : spriteAtlas)
        if (const SpriteShape* found = SpriteLibrary::FindInAtlas(atlas, spriteName)) {
          sprite = found->name;
          image->sprite = sprite;
          newSprites.push_back(atlas + "/" + sprite);
        }
    }
    ReplaceSpritesNow = false;
  }
}

}  // namespace velmora
