/*
 * Turns a map's JSON document into a MapSource, or into a list of faults. Parse works in two
 * passes: it first reads each section through a SourceReader, which checks types and ranges and
 * reports under the section's path, then checks the references between sections, such as the roads
 * that spots name. Reading goes on after a fault, so one run can report many of them. A partly
 * filled map is dropped at the end if either pass added a fault.
 */
#include "tools/mapgen/MapSource.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>

#include "engine/io/Files.h"
#include "engine/reflect/Fields.h"
#include "tools/mapgen/SourceReader.h"

namespace velmora::mapgen {

namespace {

using reflect::Json;

using Reader = SourceReader;

// Bound in metres (100 km) for positions and distances whose real limit is not known while
// reading.
constexpr float kFar = 100000.0f;

void ReadSpot(const Json& j, const std::string& where, std::vector<MapViolation>& f, RoadSpot& s) {
  Reader r(j, where, f);
  r.String("road", s.road, true);
  // The upper bound is only a coarse one. The road's true length is known once it is built, and
  // MapLayout checks the spot against it then.
  r.Number("at_m", s.at, 0, kFar, true);
  r.Number("lane", s.lane, -1, 1);
  r.Flag("reverse", s.reverse);
}

// The spot a part of the source stands at, which it must have.
void ReadSpotOf(Reader& r, std::vector<MapViolation>& f, RoadSpot& s) {
  // The nested path, such as ".spot" after the owner's own, lets a fault inside the spot name the
  // part it belongs to.
  if (r.Has("spot")) ReadSpot(r.Get("spot"), r.where() + ".spot", f, s);
  else r.Fault("spot", "is missing");
}

void ReadRoad(const Json& j, const std::string& where, std::vector<MapViolation>& f, RoadSource& road) {
  Reader r(j, where, f);
  r.String("id", road.id, true);
  r.Choice("surface", road.surface, {{"asphalt", RoadSource::Surface::Asphalt}, {"dirt", RoadSource::Surface::Dirt}});
  // Set between the two reads because it depends on the surface and is itself only a default: a
  // dirt road gets no lines and an asphalt one highway lines, unless "lines" says otherwise.
  road.lines = road.surface == RoadSource::Surface::Dirt ? RoadSource::Lines::None : RoadSource::Lines::Highway;
  r.Choice("lines", road.lines,
           {{"none", RoadSource::Lines::None}, {"highway", RoadSource::Lines::Highway}, {"street", RoadSource::Lines::Street}});
  r.Number("width_m", road.width, 3, 40);
  r.Flag("closed", road.closed);
  r.String("from", road.from);
  r.String("to", road.to);
  r.Number("canyon_height_m", road.canyonHeight, 0, 80);
  r.Number("canyon_from_m", road.canyonFrom, 0, kFar);
  r.Number("canyon_to_m", road.canyonTo, 0, kFar);
  r.Number("poles_every_m", road.polesEvery, 0, 1000);
  r.Number("poles_offset_m", road.polesOffset, 0, 100);
  r.Each("points", [&](const Json& p, const std::string& w) {
    // A point needs exactly two numbers, each strictly within 100 km of the origin. The is_number
    // tests must come before get, which throws on other types.
    if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number() &&
        std::abs(p[0].get<double>()) < kFar && std::abs(p[1].get<double>()) < kFar)
      road.points.push_back({p[0].get<float>(), p[1].get<float>()});
    else
      AddFault(f, w, "must be a point [x, z]");
  }, true);
  // Refused points were not added, so a road of two points with one bad entry gets a fault for
  // that entry and this one too.
  if (road.points.size() < 2) r.Fault("points", "needs at least two points");
  if (road.closed && road.points.size() < 3) r.Fault("points", "a closed road needs at least three points");
}

void ReadStation(const Json& j, const std::string& where, std::vector<MapViolation>& f, StationSource& s) {
  Reader r(j, where, f);
  ReadSpotOf(r, f, s.spot);
  r.Number("side", s.side, -1, 1);
  // The range -1 to 1 lets 0 through. A side of 0 would make the offset in MapLayout::Beside zero
  // and put the site on the road's centre line.
  if (s.side == 0) r.Fault("side", "must be 1 (right) or -1 (left)");
  r.Number("setback_m", s.setback, 0, 100);
}

// Splits the path at each slash and tests every piece by itself, so "maps/a.pack" is tested as
// "maps" and "a.pack". The piece after the last slash is left over from the loop and tested in the
// return.
bool IsPackagedPath(const std::string& path) {
  if (!path.ends_with(".pack")) return false;
  size_t start = 0;
  for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
    if (!SafePath::IsSafeName(path.substr(start, slash - start))) return false;
  return SafePath::IsSafeName(path.substr(start));
}

}  // namespace

std::optional<MapSource> MapSource::Parse(const Json& doc, std::vector<MapViolation>& faults) {
  // The caller's list may already hold faults, so success is judged by whether the count grows
  // from here.
  const size_t before = faults.size();
  MapSource m;
  {
    Reader r(doc, "map", faults);
    r.String("scene", m.scene, true);
    r.String("races", m.races);
    r.String("pack", m.pack, true);
    // What is written lies inside the output folder: a scene is a plain name, a pack a path of
    // plain names below it.
    if (!m.scene.empty() && !SafePath::IsSafeName(m.scene)) r.Fault("scene", "must be a plain name");
    if (!m.pack.empty() && !IsPackagedPath(m.pack))
      r.Fault("pack", "must be a path of plain names ending in .pack, inside the output folder");
    if (r.Has("materials")) {
      const Json& mats = r.Get("materials");
      Reader mr(mats, "map.materials", faults);
      // All five keys are required; which material each one names is up to the map.
      for (const char* key : {"ground", "road", "painted", "star", "minimap"}) mr.String(key, m.materials[key], true);
    } else {
      r.Fault("materials", "is missing");
    }
    if (r.Has("palette")) {
      const Json& p = r.Get("palette");
      if (!p.is_object()) r.Fault("palette", "must be an object of colours");
      else
        for (auto& [name, v] : p.items()) {
          // Palette names are free, so there is no fixed key to read. Each entry is wrapped in an
          // object of its own, which lets the reader's colour check and fault messages serve here
          // as well.
          Json one = {{name, v}};
          Reader pr(one, "map.palette", faults);
          pr.Colour(name.c_str(), m.palette[name]);
        }
    }
    if (r.Has("terrain")) {
      Reader t(r.Get("terrain"), "map.terrain", faults);
      TerrainSource& ts = m.terrain;
      t.Number("size_m", ts.size, 128, 16384, true);
      t.Number("spacing_m", ts.spacing, 1, 32);
      t.Number("chunk_m", ts.chunk, 32, 4096);
      t.Number("lods", ts.lods, 1, 4);
      // The upper bound is the largest value a uint32_t holds, as for the town and scatter seeds.
      t.Number("seed", ts.seed, 0, 4294967295.0);
      t.Number("base_height_m", ts.baseHeight, -500, 500);
      t.Number("swell_height_m", ts.swellHeight, 0, 100);
      t.Number("swell_size_m", ts.swellSize, 10, 10000);
      t.Number("dune_height_m", ts.duneHeight, 0, 50);
      t.Number("dune_size_m", ts.duneSize, 10, 1000);
      t.Number("wind_heading", ts.windHeading, -360, 360);
      t.Number("mesa_inset_m", ts.mesaInset, 0, 4096);
      t.Number("mesa_height_m", ts.mesaHeight, 0, 300);
      if (t.Has("lod_screen_heights")) {
        // A given list replaces the default heights instead of adding to them.
        ts.lodHeights.clear();
        t.Each("lod_screen_heights", [&](const Json& h, const std::string& w) {
          if (h.is_number() && h.get<double>() >= 0 && h.get<double>() <= 10) ts.lodHeights.push_back(h.get<float>());
          else AddFault(faults, w, "must be a screen height from 0 to 10");
        });
      } else {
        // Cuts the default heights to the number of levels, which has to be read before this. The
        // last one is set to 0 so that the coarsest level shows to the horizon: two levels turn
        // {1, 0.5, 0.22, 0} into {1, 0}.
        ts.lodHeights.resize(static_cast<size_t>(ts.lods));
        ts.lodHeights.back() = 0.0f;
      }
      t.Each("buttes", [&](const Json& j, const std::string& w) {
        Reader b(j, w, faults);
        Butte bt;
        b.Vector("at", bt.at, kFar, true);
        b.Number("radius_m", bt.radius, 5, 2000);
        b.Number("height_m", bt.height, 0, 300);
        ts.buttes.push_back(bt);
      });
      t.Each("flats", [&](const Json& j, const std::string& w) {
        Reader b(j, w, faults);
        FlatArea fa;
        b.Vector("min", fa.min, kFar, true);
        b.Vector("max", fa.max, kFar, true);
        b.Number("falloff_m", fa.falloff, 1, 1000);
        // The y of these vectors holds the map's z. The area needs a positive extent on both axes.
        if (fa.max.x <= fa.min.x || fa.max.y <= fa.min.y) b.Fault("max", "must lie beyond min");
        ts.flats.push_back(fa);
      });
      // Sorted when read from the back means the heights never rise from the finest level to the
      // coarsest.
      if (ts.lodHeights.size() != static_cast<size_t>(ts.lods) ||
          !std::is_sorted(ts.lodHeights.rbegin(), ts.lodHeights.rend()))
        t.Fault("lod_screen_heights", "needs one falling screen height per level of detail");
      // Chunks must tile the square exactly, and the coarsest grid must fit a chunk exactly. With
      // the defaults, 4096 / 512 gives 8 chunks a side, and the coarsest spacing is 4 * 2^3 = 32
      // m, which fits 16 times into 512. A chunk of 100 m would fail, as 4096 leaves a remainder
      // of 96.
      if (std::fmod(ts.size, ts.chunk) != 0.0f || std::fmod(ts.chunk, ts.spacing * float(1 << (ts.lods - 1))) != 0.0f)
        t.Fault("chunk_m", "must divide size_m, and be a multiple of spacing_m at the coarsest level");
    } else {
      r.Fault("terrain", "is missing");
    }
    // Unlike materials and terrain, this section may be absent; the defaults in Environment then
    // stand and no fault is reported.
    if (r.Has("environment")) {
      Reader e(r.Get("environment"), "map.environment", faults);
      Environment& env = m.environment;
      e.Vector("sun_rotation", env.sunRotation, 360);
      e.Colour("sun_color", env.sunColor);
      e.Number("sun_intensity", env.sunIntensity, 0, 10);
      e.Number("shadow_strength", env.shadowStrength, 0, 1);
      e.Number("sky_haze", env.skyHaze, 0, 1);
      e.Colour("ambient_sky", env.ambientSky);
      e.Colour("ambient_equator", env.ambientEquator);
      e.Colour("ambient_ground", env.ambientGround);
      e.Number("sun_size", env.sunSize, 0, 20);
      e.Colour("sky_top", env.skyTop);
      e.Colour("sky_horizon", env.skyHorizon);
      e.Colour("sky_ground", env.skyGround);
      e.Colour("fog_color", env.fogColor);
      e.Number("fog_density", env.fogDensity, 0, 1);
    }
    r.Each("roads", [&](const Json& j, const std::string& w) {
      // The road is added before it is read, so it stays in the list even with faults and its id
      // can still take part in the reference checks below.
      m.roads.emplace_back();
      ReadRoad(j, w, faults, m.roads.back());
    });
    r.Each("start_positions", [&](const Json& j, const std::string& w) {
      m.starts.emplace_back();
      ReadSpot(j, w, faults, m.starts.back());
    });
    // emplace makes the optional hold a spot before it is filled, so its presence means the key
    // was there, not that the read went well.
    if (r.Has("tutorial_start")) ReadSpot(r.Get("tutorial_start"), "map.tutorial_start", faults, m.tutorialStart.emplace());
    r.Number("respawn_every_m", m.respawnEvery, 10, kFar);
    if (r.Has("border")) {
      Reader b(r.Get("border"), "map.border", faults);
      b.Flag("enabled", m.border);
      b.Number("inset_m", m.borderInset, 0, 4096);
      b.Number("thickness_m", m.borderThickness, 1, 1000);
      b.Number("height_m", m.borderHeight, 1, 1000);
    }
    if (r.Has("gas_station")) ReadStation(r.Get("gas_station"), "map.gas_station", faults, m.gasStation.emplace());
    if (r.Has("garage")) ReadStation(r.Get("garage"), "map.garage", faults, m.garage.emplace());
    r.Each("speed_cameras", [&](const Json& j, const std::string& w) {
      Reader c(j, w, faults);
      SpeedCameraSource s;
      c.String("id", s.id, true);
      ReadSpotOf(c, faults, s.spot);
      c.Each("levels_kmh", [&](const Json& l, const std::string& lw) {
        // Only whole JSON numbers pass: 80 is accepted, 80.0 is not. The range is tested on the
        // wider type before the value is narrowed to int.
        if (l.is_number_integer() && l.get<long>() > -100000 && l.get<long>() < 100000) s.levels.push_back(l.get<int>());
        else AddFault(faults, lw, "must be a whole number of km/h");
      }, true);
      m.speedCameras.push_back(s);
    });
    r.Each("objectives", [&](const Json& j, const std::string& w) {
      Reader o(j, w, faults);
      ObjectiveSource s;
      ReadSpotOf(o, faults, s.spot);
      o.String("message", s.message);
      o.Flag("enable", s.enable);
      o.Flag("disable", s.disable);
      o.Flag("slow_motion", s.slowMotion);
      m.objectives.push_back(s);
    });
    r.Each("dialogues", [&](const Json& j, const std::string& w) {
      Reader d(j, w, faults);
      DialogueSource s;
      ReadSpotOf(d, faults, s.spot);
      d.Number("first_page", s.first, -1000, 1000, true);
      d.Number("last_page", s.last, -1000, 1000, true);
      d.Flag("hold_car", s.holdCar);
      m.dialogues.push_back(s);
    });
    if (r.Has("lamps")) {
      Reader l(r.Get("lamps"), "map.lamps", faults);
      l.Each("roads", [&](const Json& j, const std::string& w) {
        // Only the type is checked here; whether the road exists is checked once all roads are
        // known.
        if (j.is_string()) m.lampRoads.push_back(j.get<std::string>());
        else AddFault(faults, w, "must be a road id");
      });
      l.Number("every_m", m.lampsEvery, 5, 1000);
    }
    r.Each("obstacles", [&](const Json& j, const std::string& w) {
      Reader o(j, w, faults);
      ObstacleRow row;
      o.Choice("kind", row.kind, {{"cone", ObstacleRow::Kind::Cone}, {"barrel", ObstacleRow::Kind::Barrel}});
      // This spot is that of the row's first obstacle, and the only one MapLayout measures against
      // the road's length.
      ReadSpotOf(o, faults, row.spot);
      o.Number("offset_m", row.offset, -100, 100);
      o.Number("count", row.count, 1, 200);
      o.Number("every_m", row.every, 0.5, 100);
      o.Number("weight_kg", row.weight, -kFar, kFar);
      m.obstacles.push_back(row);
    });
    r.Each("props", [&](const Json& j, const std::string& w) {
      Reader p(j, w, faults);
      PropSource s;
      // The kind is taken as written, while scatter kinds below come from a fixed list.
      p.String("kind", s.kind, true);
      p.Vector("at", s.at, kFar, true);
      p.Number("heading", s.heading, -360, 360);
      m.props.push_back(s);
    });
    if (r.Has("town")) {
      Reader t(r.Get("town"), "map.town", faults);
      TownSource& ts = m.town.emplace();
      t.Vector("min", ts.min, kFar, true);
      t.Vector("max", ts.max, kFar, true);
      t.Number("lot_m", ts.lot, 8, 200);
      t.Number("min_height_m", ts.minHeight, 2, 100);
      t.Number("max_height_m", ts.maxHeight, 2, 100);
      t.Number("seed", ts.seed, 0, 4294967295.0);
      if (ts.max.x <= ts.min.x || ts.max.y <= ts.min.y) t.Fault("max", "must lie beyond min");
    }
    r.Each("scatter", [&](const Json& j, const std::string& w) {
      Reader s(j, w, faults);
      ScatterRule rule;
      s.Choice("kind", rule.kind, {{"cactus", std::string("cactus")}, {"rock", std::string("rock")},
                                   {"boulder", std::string("boulder")}, {"bush", std::string("bush")}});
      // A rule has no default kind, so one still empty after the choice was never given a valid
      // value.
      if (rule.kind.empty()) s.Fault("kind", "is missing");
      s.Number("per_km2", rule.perKm2, 0, 5000);
      s.Number("min_scale", rule.minScale, 0.05, 20);
      s.Number("max_scale", rule.maxScale, 0.05, 20);
      s.Number("avoid_road_m", rule.avoidRoad, 0, 500);
      s.Number("max_slope", rule.maxSlope, 0, 1);
      s.Number("seed", rule.seed, 0, 4294967295.0);
      m.scatter.push_back(rule);
    });
    r.Each("minimap_items", [&](const Json& j, const std::string& w) {
      // Anything but a string becomes an empty one and so falls into the fault branch. Accepted
      // items keep the source's order, which is the minimap's.
      std::string s = j.is_string() ? j.get<std::string>() : "";
      if (s == "gas_station" || s == "garage") m.minimapItems.push_back(s);
      else AddFault(faults, w, "must be \"gas_station\" or \"garage\"");
    });
    r.Each("viewpoints", [&](const Json& j, const std::string& w) {
      Reader v(j, w, faults);
      Viewpoint vp;
      v.String("name", vp.name, true);
      v.Vector("position", vp.position, kFar, true);
      v.Vector("look_at", vp.lookAt, kFar, true);
      m.viewpoints.push_back(vp);
    });
    if (r.Has("extra_objects")) {
      // Copied before its type is checked, which does no harm because a fault discards the whole
      // map. The objects inside the list are not examined here.
      m.extraObjects = r.Get("extra_objects");
      if (!m.extraObjects.is_array()) r.Fault("extra_objects", "must be a list of scene objects");
    }
  }
  // References between parts of the source.
  std::set<std::string> ids;
  // All ids are gathered before any reference is checked, so a road may name one that comes later
  // in the source. Each repeat of an id gets its own fault.
  for (const RoadSource& road : m.roads)
    if (!ids.insert(road.id).second) faults.push_back({"source", "road " + road.id, "an id another road has"});
  auto known = [&](const std::string& id, const std::string& where) {
    // An empty id passes, since "from" and "to" are optional and an end without one snaps to no
    // road.
    if (!id.empty() && !ids.count(id)) faults.push_back({"source", where, "names no road \"" + id + "\""});
  };
  for (const RoadSource& road : m.roads) {
    known(road.from, "road " + road.id + ".from");
    known(road.to, "road " + road.id + ".to");
  }
  for (const RoadSpot& s : m.starts) known(s.road, "start position");
  if (m.tutorialStart) known(m.tutorialStart->road, "tutorial start");
  for (const auto& c : m.speedCameras) known(c.spot.road, "speed camera " + c.id);
  for (const auto& o : m.objectives) known(o.spot.road, "objective");
  for (const auto& d : m.dialogues) known(d.spot.road, "dialogue");
  for (const auto& o : m.obstacles) known(o.spot.road, "obstacle row");
  for (const auto& id : m.lampRoads) known(id, "lamps");
  if (m.gasStation) known(m.gasStation->spot.road, "gas station");
  if (m.garage) known(m.garage->spot.road, "garage");
  // A source without a viewpoints list has zero of them and fails here too.
  if (m.viewpoints.size() != 6) faults.push_back({"source", "map.viewpoints", "needs exactly six viewpoints"});
  // Faults from before the call do not count, but a single new one empties the result.
  if (faults.size() != before) return std::nullopt;
  return m;
}

// Returns the first road with the id, which is the only one in a map that Parse accepted, or null
// when there is none. The pointer leads into the roads list and is valid only while that list is
// unchanged.
const RoadSource* MapSource::FindRoad(const std::string& id) const {
  for (const RoadSource& r : roads)
    if (r.id == id) return &r;
  return nullptr;
}

Color MapSource::Colour(const std::string& name) const {
  auto it = palette.find(name);
  // A name missing from the palette gives magenta rather than a fault, so callers need no check of
  // their own.
  return it == palette.end() ? Color(1, 0, 1) : it->second;
}

}  // namespace velmora::mapgen
