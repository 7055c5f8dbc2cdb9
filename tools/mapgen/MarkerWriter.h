#pragma once
#include <map>
#include <string>

#include "engine/reflect/Fields.h"
#include "tools/mapgen/Heightfield.h"
#include "tools/mapgen/MapLayout.h"
#include "tools/mapgen/PropPlacer.h"
#include "tools/mapgen/SceneWriter.h"

namespace velmora::mapgen {

// Writes the map's markers under its root object: start and respawn spots, the border ring, the
// gas-station and garage zones, speed cameras with their stars, objective and dialogue triggers,
// breakable obstacles, lamps, minimap items and the screenshot viewpoints. Each group it writes
// is an anchor that extra scene objects may name ("@gas_station").
class MarkerWriter {
 public:
  using Json = reflect::Json;
  struct Meshes {
    std::string cone, barrel, star, stationIcon, garageIcon, cameraIcon;
  };

  MarkerWriter(const MapSource& source, const MapLayout& layout, const Heightfield& field, const PropPlacer& props,
               const Meshes& meshes);
  void Write(Json& root);

  std::map<std::string, Json> anchors;  // "@name" -> a path, or a list of paths
  int markers = 0, respawnPoints = 0;

 private:
  Json& Group(Json& root, const char* name, const char* anchor = nullptr);
  Json& Marker(Json& group, Json object, const char* type, Json fields = Json::object());
  void Spots(Json& root);
  void Border(Json& root);
  void Sites(Json& root);
  void SpeedCameras(Json& root);
  void Triggers(Json& root);
  void Obstacles(Json& root);
  void Lamps(Json& root);
  void Minimap(Json& root);
  void Viewpoints(Json& root);
  std::string PathOf(const Json& group, const std::string& name) const;

  const MapSource& source_;
  const MapLayout& layout_;
  const Heightfield& field_;
  const PropPlacer& props_;
  Meshes meshes_;
  std::string rootName_;
};

}  // namespace velmora::mapgen
