#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/io/MeshPack.h"
#include "engine/reflect/Fields.h"
#include "game/racing/records/RacingTypesProfile.h"
#include "tools/mapgen/MapSource.h"
#include "tools/mapgen/PropKit.h"
#include "tools/mapgen/RaceSource.h"
#include "tools/mapgen/RoadNetwork.h"
#include "tools/mapgen/RoutePath.h"
#include "tools/mapgen/SceneWriter.h"

namespace velmora::mapgen {

// Every race of the map from its source: one template per race at its packaged path, the intro's
// template, and under the map's root the races holder with the challenge series,
// each boss's race icons in stage order (the king race last) and the quick races' icons.
class RaceGenerator {
 public:
  using Json = reflect::Json;

  static constexpr const char* kIntroTemplate = "GameIntro/GameIntroContainer";
  static constexpr const char* kIndicatorTemplate = "UI/Gameplay/Minimap/RaceIndicator";
  static constexpr float kIconSetback = 2.5f;  // the icon's stop zone, beyond the road's edge

  RaceGenerator(const RaceSource& races, const MapSource& map, const RoadNetwork& roads,
                std::vector<MapViolation>& faults);

  // Adds the races holder under root and the meshes to the pack; the documents by packaged path.
  void Build(Json& root, MeshPack& pack, const PropKit& kit, std::map<std::string, Json>& documents);

  struct Written {
    std::string path;
    RacingTypesProfile definition;
  };
  std::vector<Written> races;  // every race template, for the checks
  std::string intro;           // the intro's template path, once written
  int icons = 0;

 private:
  struct Icon {
    const RaceEntry* entry;
    RacingTypesProfile definition;
    std::string container;
    int listed;
    bool king;
    RoutePath::Frame start;
    float side;  // 1 right of the road, -1 left
  };
  const RoutePath* Route(const std::string& id);
  RacingTypesProfile Definition(const RaceEntry& e, RacingTypesProfile::RacingCategories category, int classLevel,
                                Racing_CarsRank_Profile::CarRank_Stages band, int recommended,
                                const std::vector<std::string>& cars, std::map<RacingTypesProfile::RacingTypes, int>& counts);
  // Writes the race's template and returns its icon, or none when the race is broken.
  std::optional<Icon> Race(const RaceEntry& e, RacingTypesProfile d, const std::string& container, int listed,
                           std::map<std::string, Json>& documents);
  Json IconObject(const Icon& icon, const std::string& name, const std::string& path, MeshPack& pack, const PropKit& kit);
  void Series(Json& holder, MeshPack& pack, const PropKit& kit, std::map<std::string, Json>& documents);
  void Quick(Json& holder, MeshPack& pack, const PropKit& kit, std::map<std::string, Json>& documents);
  void Intro(std::map<std::string, Json>& documents);
  std::string Mesh(MeshPack& pack, const std::string& name, std::shared_ptr<velmora::Mesh> mesh) const;

  const RaceSource& src_;
  const MapSource& map_;
  const RoadNetwork& roads_;
  std::vector<MapViolation>& faults_;
  std::map<std::string, std::optional<RoutePath>> routes_;
  std::string rootName_;
};

}  // namespace velmora::mapgen
