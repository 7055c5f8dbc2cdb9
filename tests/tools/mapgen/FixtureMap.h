/*
 * Builds the source of a small map as JSON in memory, for the generator's tests to dump as it is
 * or to alter first. Terrain, roads and objects are spelled out here, while materials and palette
 * come from the desert's map, read anew on each call. Starts, cameras and the like are placed by a
 * road's id and a distance along it, so changing a road's points also moves what stands on it.
 */
#pragma once
#include <string>

#include "engine/io/Assets.h"
#include "engine/reflect/Fields.h"

namespace velmora::mapgen {

// A small map with one of everything, painted with the desert's palette.
inline reflect::Json FixtureMap() {
  // The result is dereferenced at once, so the desert's map must be readable under the asset root
  // set at the time of the call.
  reflect::Json desert = reflect::Json::parse(*Assets::ReadText("Maps/Desert/Map.json"));
  reflect::Json view = {{"name", "V"}, {"position", {0, 50, -200}}, {"look_at", {0, 0, 0}}};
  reflect::Json views = reflect::Json::array();
  // One object serves for all six: push_back copies it, so View0 keeps its name when the next turn
  // sets View1.
  for (int i = 0; i < 6; ++i) {
    view["name"] = "View" + std::to_string(i);
    views.push_back(view);
  }
  // 512 m at 8 m spacing is 64 cells, so 65 x 65 height points, and 256 m chunks make a 2 x 2
  // grid. Tests count on these numbers, and on the ids and distances below.
  return {
      {"scene", "FixtureMap"},
      {"pack", "Maps/Fixture/FixtureMap.pack"},
      {"materials", desert["materials"]},
      {"palette", desert["palette"]},
      {"terrain", {{"size_m", 512}, {"spacing_m", 8}, {"chunk_m", 256}, {"lods", 2}, {"seed", 3}, {"mesa_inset_m", 40},
                   {"mesa_height_m", 20}}},
      {"roads", reflect::Json::array({{{"id", "loop"}, {"width_m", 10}, {"closed", true},
                              {"points", {{-150, -150}, {150, -150}, {150, 150}, {-150, 150}}}},
                             {{"id", "spur"}, {"width_m", 8}, {"lines", "street"}, {"from", "loop"},
                              {"points", {{0, -190}, {0, 0}, {0, 100}}}}})},
      {"start_positions", reflect::Json::array({{{"road", "loop"}, {"at_m", 50}}})},
      {"tutorial_start", {{"road", "spur"}, {"at_m", 30}}},
      {"border", {{"inset_m", 30}, {"thickness_m", 10}, {"height_m", 50}}},
      {"gas_station", {{"spot", {{"road", "spur"}, {"at_m", 100}}}, {"side", 1}, {"setback_m", 4}}},
      {"garage", {{"spot", {{"road", "spur"}, {"at_m", 200}}}, {"side", -1}}},
      {"speed_cameras", reflect::Json::array({{{"id", "Cam_A"}, {"spot", {{"road", "loop"}, {"at_m", 300}}}, {"levels_kmh", {80, 120}}},
                                     {{"id", "Cam_B"}, {"spot", {{"road", "loop"}, {"at_m", 600}}}, {"levels_kmh", {60}}}})},
      {"obstacles", reflect::Json::array({{{"kind", "cone"}, {"spot", {{"road", "spur"}, {"at_m", 20}}}, {"offset_m", 3}, {"count", 2},
                                  {"weight_kg", 4}}})},
      {"dialogues", reflect::Json::array({{{"spot", {{"road", "loop"}, {"at_m", 400}}}, {"first_page", 1}, {"last_page", 2}}})},
      {"lamps", {{"roads", {"spur"}}, {"every_m", 40}}},
      {"scatter", reflect::Json::array({{{"kind", "cactus"}, {"per_km2", 40}, {"seed", 1}}})},
      {"minimap_items", {"gas_station", "garage"}},
      {"extra_objects", reflect::Json::array({{{"name", "Lights"}, {"children", reflect::Json::array()}}})},
      {"viewpoints", views},
  };
}

}  // namespace velmora::mapgen
