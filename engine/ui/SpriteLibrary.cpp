/*
 * Looks up sprites and atlases by name in one merged table, which the first lookup reads and all
 * later ones share. The pointers and references handed out point into that table, so they hold
 * only until Reload.
 */
#include "engine/ui/SpriteLibrary.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/reflect/Codecs.h"

namespace velmora {
namespace {

struct SpriteTable {
  std::vector<SpriteShape> sprites;
  std::vector<SpriteAtlas> atlases;
  VELMORA_FIELDS(SpriteTable, sprites, atlases)
};

std::optional<SpriteTable>& Table() {
  static std::optional<SpriteTable> table;
  return table;
}

const SpriteTable& Loaded() {
  auto& t = Table();
  if (!t) {
    // Filled in before any file is read, so a failed load is not tried again until Reload.
    t.emplace();
    // The packaged table goes first, and since Find takes the first match, its sprite wins over
    // one of the same name in a later table.
    std::vector<std::string> paths{SpriteLibrary::kPath};
    for (const std::string& more : Assets::List(SpriteLibrary::kMoreTables, ".json")) paths.push_back(more);
    for (const std::string& path : paths) {
      // Fresh for each path, so no table's entries are added twice.
      SpriteTable read;
      auto text = Assets::ReadText(path);
      if (!text) Log::Error("sprite table \"", path, "\" is missing");
      else if (!reflect::ReadText(*text, read)) Log::Error("sprite table \"", path, "\" does not parse");
      t->sprites.insert(t->sprites.end(), read.sprites.begin(), read.sprites.end());
      t->atlases.insert(t->atlases.end(), read.atlases.begin(), read.atlases.end());
    }
  }
  return *t;
}

}  // namespace

const SpriteShape* SpriteLibrary::Find(const std::string& name) {
  for (const SpriteShape& s : Loaded().sprites)
    if (s.name == name) return &s;
  return nullptr;
}

const SpriteAtlas* SpriteLibrary::FindAtlas(const std::string& atlas) {
  for (const SpriteAtlas& a : Loaded().atlases)
    if (a.name == atlas) return &a;
  return nullptr;
}

const SpriteShape* SpriteLibrary::FindInAtlas(const std::string& atlas, const std::string& name) {
  const SpriteAtlas* a = FindAtlas(atlas);
  // An atlas holds only names; the shape comes from the shared list, and is null if no table
  // describes it.
  if (!a || std::find(a->sprites.begin(), a->sprites.end(), name) == a->sprites.end()) return nullptr;
  return Find(name);
}

const std::vector<SpriteShape>& SpriteLibrary::All() { return Loaded().sprites; }

// Only drops the table; the next lookup reads the files again.
void SpriteLibrary::Reload() { Table().reset(); }

}  // namespace velmora
