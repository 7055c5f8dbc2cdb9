#include "game/cars/profiles/PlayerCarsCatalogue.h"

#include "engine/io/Assets.h"

namespace velmora {

// A car's template lies at brand/name under the folder; deeper files are its parts.
const std::vector<PlayerCarsCatalogue::Entry>& PlayerCarsCatalogue::Known() {
  static std::string listedRoot;
  static std::vector<Entry> known;
  if (listedRoot == Assets::Root() && !known.empty()) return known;
  listedRoot = Assets::Root();
  known.clear();
  const std::string prefix = std::string(kFolder) + "/";
  for (const std::string& path : Assets::List(kFolder, ".json")) {
    if (path.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string rel = path.substr(prefix.size());
    const size_t slash = rel.find('/');
    if (slash == std::string::npos || slash == 0 || rel.find('/', slash + 1) != std::string::npos) continue;
    known.push_back({rel.substr(0, slash), rel.substr(slash + 1), path});
  }
  return known;
}

const PlayerCarsCatalogue::Entry* PlayerCarsCatalogue::Find(const std::string& brand, const std::string& name) {
  for (const Entry& e : Known())
    if (e.brand == brand && e.name == name) return &e;
  return nullptr;
}

}  // namespace velmora
