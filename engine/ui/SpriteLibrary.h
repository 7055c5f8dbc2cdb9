#pragma once
#include <string>
#include <vector>

#include "engine/ui/SpriteShape.h"

namespace velmora {

// The sprites and atlases of the packaged table "UI/Sprites" and of the tables tools write into
// "UI/SpriteTables/", read once.
class SpriteLibrary {
 public:
  static constexpr const char* kPath = "UI/Sprites";
  static constexpr const char* kMoreTables = "UI/SpriteTables";
  // Null for a name the table lacks.
  static const SpriteShape* Find(const std::string& name);
  static const SpriteAtlas* FindAtlas(const std::string& atlas);
  // The sprite of that name in the atlas, or null.
  static const SpriteShape* FindInAtlas(const std::string& atlas, const std::string& name);
  static const std::vector<SpriteShape>& All();
  static void Reload();
};

}  // namespace velmora
