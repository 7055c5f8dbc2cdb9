/*
 * Turns a brand and name into a car in the scene, letting only packaged templates through. Known
 * lists the template folder, Find matches the pair exactly against that list, and Spawn loads the
 * path stored in the matched entry, so the caller's text is compared but never joined into a path
 * to load. ReadProfile stands apart and reads a template that is already loaded.
 */
#include "game/cars/profiles/PlayerCarsCatalogue.h"

#include "engine/core/Log.h"
#include "engine/core/Documents.h"
#include "engine/io/Assets.h"
#include "engine/reflect/Fields.h"
#include "game/cars/markers/Markers.h"
#include "game/cars/physics/Car.h"
#include "game/cars/profiles/Car_Profile.h"

namespace velmora {

// A car's template lies at brand/name under the folder; deeper files are its parts.
const std::vector<PlayerCarsCatalogue::Entry>& PlayerCarsCatalogue::Known() {
  // The list is kept per asset root and built again when the root changes, which ends the life of
  // entry pointers handed out earlier. An empty result is not kept, so the next call lists the
  // folder again.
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
    // Exactly one slash, not in first place, may remain: "a/b" is kept, while "b", "/b" and
    // "a/b/c" are skipped.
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

GameObject* PlayerCarsCatalogue::Spawn(const PlayerActiveCar_Database& which, const glm::vec3& at) {
  // Brand and name come from a save file: they pick one of the packaged cars or none.
  const PlayerCarsCatalogue::Entry* known = PlayerCarsCatalogue::Find(which.ActiveCarBrand, which.ActiveCarName);
  if (!known) {
    Log::Error("active car \"", PlayerCarsCatalogue::kFolder, "/", which.ActiveCarBrand, "/", which.ActiveCarName,
               "\" is not a car name of the packaged cars; not spawned");
    return nullptr;
  }
  const std::string& path = known->path;
  const Template* t = Resources::Load(path);
  if (!t) return nullptr;
  GameObject* root = Instantiate(t, at, glm::quat(1, 0, 0, 0));
  // A null root also gives a null simulation, so both failures share the branch below.
  Car* simulation = root ? root->GetComponentInChildren<Car>(true) : nullptr;
  if (!simulation) {
    Log::Error("car template \"", path, "\" holds no car");
    if (root) Destroy(root);
    return nullptr;
  }
  GameObject* car = simulation->gameObject();
  if (car != root) {
    // The car leaves its wrapper before the wrapper goes to Destroy, so it is no longer one of the
    // wrapper's children.
    car->transform()->SetParent(nullptr);
    Destroy(root, 2.0f);
  }
  if (auto* profile = car->GetComponent<Car_Profile>()) {
    profile->CarBrand = which.ActiveCarBrand;
    profile->CarName = which.ActiveCarName;
    profile->CarID = which.ActiveCarID;
  }
  if (auto* holder = car->GetComponentInChildren<Customizations_Ref>(true)) holder->gameObject()->SetActive(true);
  return car;
}

bool PlayerCarsCatalogue::ReadProfile(const Template* car, Car_Profile& out) {
  const reflect::Json* profile = Documents::FindComponent(car, "Car_Profile");
  // Without a profile component, out is left untouched.
  return profile && reflect::FromJson(*profile, out);
}

}  // namespace velmora
