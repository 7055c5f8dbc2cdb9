/*
 * Turns the race source into scene objects, race template documents and shared meshes. Build sets
 * the root's name, from which the object paths are made, then runs the boss series, the quick
 * races and the intro. Each series or quick entry passes through Definition, which fills its
 * profile, Race, which checks it against its route and writes its template, and IconObject, which
 * builds its roadside start. Problems are gathered in the shared fault list; a race that has one
 * gets neither template nor icon, and the work goes on with the next.
 */
#include "tools/mapgen/RaceGenerator.h"

#include <cmath>
#include <cstdio>

#include "engine/reflect/Fields.h"
#include "engine/reflect/SharedCodec.h"
#include "tools/mapgen/MinimapLayer.h"
#include "tools/mapgen/RaceTemplateWriter.h"

namespace velmora::mapgen {

namespace {

using W = SceneWriter;
using Type = RacingTypesProfile::RacingTypes;
using Category = RacingTypesProfile::RacingCategories;
using Band = Racing_CarsRank_Profile::CarRank_Stages;

// What a race's AI cars must keep to: on a road with sweeping bends entered at speed (the
// canyon's), only the slowest class brakes in time. Town corners are tight and slow: no limit.
constexpr float kSweepFrom = 40.0f, kSweepTo = 120.0f;

// The quick races' bands and recommended levels by class, D to A.
constexpr Band kClassBands[] = {Band::Rank_100_300, Band::Rank_100_300, Band::Rank_300_500, Band::Rank_500_700};
// Read together with kClassBands at classLevel - 1, so a quick race's class must be 1 to 4: class
// 2 gets 250 and class 4 gets 650, each within its band.
constexpr int kClassRanks[] = {100, 250, 400, 650};

// The constructor reports any of these the map's palette lacks. IconObject chooses among the first
// three, so a colour added there belongs here too.
constexpr const char* kPalette[] = {"race_story", "race_king", "race_quick", "race_done"};

// Pads to two digits so that names sort in order: 7 gives "07", 12 gives "12". Longer numbers are
// kept whole up to the seven characters the buffer holds.
std::string Two(int k) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", k);
  return b;
}

}  // namespace

RaceGenerator::RaceGenerator(const RaceSource& races, const MapSource& map, const RoadNetwork& roads,
                             std::vector<MapViolation>& faults)
    : src_(races), map_(map), roads_(roads), faults_(faults) {
  // A missing colour is recorded and construction goes on, so one run can list them all.
  for (const char* name : kPalette)
    if (!map.palette.count(name)) faults.push_back({"source", "map.palette", std::string("has no colour \"") + name + "\""});
}

// Builds a route once and remembers the outcome, even a failed one, so races that share a bad
// route get null without its faults being added again. The id must exist in the source, because
// at() throws on an unknown one.
const RoutePath* RaceGenerator::Route(const std::string& id) {
  auto it = routes_.find(id);
  if (it == routes_.end()) it = routes_.emplace(id, RoutePath::Build(src_.routes.at(id), roads_, faults_)).first;
  return it->second ? &*it->second : nullptr;
}

// The first mesh stored under a name stays and later ones are dropped, so a name must carry
// whatever makes the shape differ, such as its colour or width. The result is the reference that
// scene components use: the pack's name, "#", then the mesh's.
std::string RaceGenerator::Mesh(MeshPack& pack, const std::string& name, std::shared_ptr<velmora::Mesh> mesh) const {
  if (!pack.meshes.count(name)) pack.meshes[name] = std::move(mesh);
  return map_.pack + "#" + name;
}

// The entry's own AI cars, if it has any, replace the list passed in. The caller keeps counts for
// as long as the numbering should run: Series starts afresh for each boss, Quick counts through
// all its races.
RacingTypesProfile RaceGenerator::Definition(const RaceEntry& e, Category category, int classLevel, Band band,
                                             int recommended, const std::vector<std::string>& cars,
                                             std::map<Type, int>& counts) {
  RacingTypesProfile d;
  d.racingCategories = category;
  d.racingTypes = e.type;
  d.racing_CarsRank_Profile.carRank_Stage = band;
  d.racing_CarsRank_Profile.RecommendedRank = recommended;
  // One car to a group, each drawn once: the grid then fills every slot.
  const std::vector<std::string>& draw = e.aiCars.empty() ? cars : e.aiCars;
  // Stops at the shorter of the two: five AI cars asked from a list of three names give three
  // groups.
  for (int i = 0; i < e.ai && i < static_cast<int>(draw.size()); ++i) {
    Race_Ai_Cars_Profile group;
    group.Cars.push_back(TemplateRef{draw[static_cast<size_t>(i)]});
    group.Required_Count = 1;
    d.racing_CarsRank_Profile.Race_Ai_Cars.push_back(std::move(group));
  }
  // Numbered within the race's type, from 1: drag, lap, drag gives 1, 1, 2. The number is taken
  // before Race checks the entry, so a refused race leaves a gap and later ones keep their names.
  d.RaceIndx = ++counts[e.type];
  d.CarDifficultyLvl = classLevel;
  // Stages count from 0 in the enum, so the first becomes 1 and 0 is left to mean a race without
  // AI.
  d.CarDifficultyLvl_Stage = e.ai == 0 ? 0 : static_cast<int>(e.stage) + 1;
  d.RaceReward_Money = e.money;
  d.RaceReward_XP_Points = e.xp;
  d.RaceReward_Golds = e.gold;
  return d;
}

std::optional<RaceGenerator::Icon> RaceGenerator::Race(const RaceEntry& e, RacingTypesProfile d,
                                                       const std::string& container, int listed,
                                                       std::map<std::string, Json>& documents) {
  // A null route has already been reported by Route, so nothing is added here.
  const RoutePath* route = Route(e.route);
  if (!route) return std::nullopt;
  // Comparing the count after the checks lets one race report several faults before it is given
  // up.
  const size_t before = faults_.size();
  auto fault = [&](const std::string& what) { faults_.push_back({"race", e.where, what}); };
  if (RacingTypesProfile::IsLapRace(e.type) != route->closed)
    fault(route->closed ? "a closed route is for lap races" : "a lap race needs a closed route");
  // The narrowest place on the route decides: a half width of 8 is a road 16 m across.
  if (e.type == Type::Drag && route->NarrowestHalfWidth() < 8.0f) fault("a drag race needs a road of four lanes");
  if (e.ai > 0 && d.CarDifficultyLvl > 1)
    for (float s = 0; s < route->length(); s += RoutePath::kStep) {
      // A bend is judged by its tightest point.
      const float r = route->Radius(s);
      // Passes over samples outside the sweeping range and those with a tighter radius 6 m before
      // or after. Radii of 70, 55 and 65 m report the 55; in a bend that tightens to 35 m, a 50 m
      // sample on the way in is skipped because its neighbour is tighter.
      if (r < kSweepFrom || r >= kSweepTo || r > route->Radius(s - 6) || r > route->Radius(s + 6)) continue;
      fault("class " + std::to_string(d.CarDifficultyLvl) + " AI cannot brake in time for the " +
            std::to_string(static_cast<int>(r)) + " m bend at " + std::to_string(static_cast<int>(s)) + " m");
      // One bend is enough to refuse the race, so the rest of the route is not searched.
      break;
    }
  if (faults_.size() != before) return std::nullopt;
  const std::string name = std::string(RacingTypesProfile::TypeName(e.type)) + "_Racing_" + std::to_string(d.RaceIndx);
  RaceTemplateWriter writer({&e, d, name, route});
  const std::string path = d.TemplatePath(src_.series, container);
  // Nothing is written for a race with faults, so documents and races hold just the accepted ones.
  documents[path] = writer.Write(d);
  races.push_back({path, d});
  const bool quick = d.racingCategories == Category::QucikRaces;
  // The sign is the side of the road seen along the route: quick races start on the left, series
  // races on the right. The icon keeps a pointer to the entry, so the source must outlive it.
  return Icon{&e, d, container, listed, e.stage == RaceEntry::Stage::King, writer.start().frame, quick ? -1.0f : 1.0f};
}

// Builds one race's start with its pin, board, minimap mark and flags. The caller must attach the
// result under path with this same name, because components inside refer to their siblings by full
// path.
RaceGenerator::Json RaceGenerator::IconObject(const Icon& icon, const std::string& name, const std::string& path,
                                              MeshPack& pack, const PropKit& kit) {
  ++icons;
  const RoutePath::Frame& f = icon.start;
  // Signed distance from the centre line, negative on the left. Children are placed in the icon's
  // turned frame, where x runs across the road, so an x of -out leads back to the centre.
  const float out = (f.halfWidth + kIconSetback) * icon.side;
  const glm::vec3 at = f.position + glm::vec3(f.right.x, 0, f.right.y) * out;
  const bool quick = icon.definition.racingCategories == Category::QucikRaces;
  // Being a quick race is tested first, so it takes its colour whatever the king flag says.
  const std::string colour = quick ? "race_quick" : icon.king ? "race_king" : "race_story";
  Json o = W::Object(name, at, f.yaw, "Triggers");
  W::Add(o, W::Component("RaceIconProfile", {{"isKingRace", icon.king},
                                             {"RaceContainerPath", icon.container},
                                             {"RacingListedIndx", icon.listed},
                                             {"RacingTypesProfile", reflect::ToJson(icon.definition)}}));
  // The stop zone: on the shoulder, where a car leaves the road to stand in it.
  W::Add(o, W::TriggerBox({0, 2, 0}, {5, 4, 12}));
  auto drawn = [&](const std::string& child, glm::vec3 pos, const std::string& mesh, const std::string& material,
                   const char* layer = nullptr) {
    Json c = W::Object(child, pos, 0, layer);
    W::Add(c, W::Component("MapMesh", {{"mesh", mesh}}));
    W::Add(c, W::Component("MeshRenderer", {{"materialPaths", {material}}, {"castShadows", false}}));
    return c;
  };
  // The pin over the road's edge; it fades, so it keeps its own container.
  Json pins = W::Object("PinContainer");
  // Half of -out hangs the pin midway between the icon and the centre line, whichever side the
  // icon is on.
  Json pin = drawn("Pin", {-out * 0.5f, 6.0f, 0}, Mesh(pack, "race_pin_" + colour, kit.RacePin(colour)), src_.pinMaterial);
  // Points to the StartMarker child added at the end; renaming that child means changing this path
  // too.
  W::Add(pin, W::Component("MapRacePin", {{"RaceStartContainer", path + "/" + name + "/StartMarker"}}));
  W::Child(pins, std::move(pin));
  W::Child(o, std::move(pins));
  // Shifted 1.5 m further from the road, since side has the same sign as out.
  Json board = W::Object("Billboard", {icon.side * 1.5f, 0, 0});
  // ObjectToHide has to spell the names of this object and its Board child exactly.
  W::Add(board, W::Component("Billboard", {{"Billboard_Pin_Active", true}, {"ObjectToHide", path + "/" + name + "/Billboard/Board"}}));
  Json panel = drawn("Board", {}, Mesh(pack, "race_board_" + colour, kit.RaceBoard(colour)), map_.materials.at("painted"));
  W::Add(panel, W::Component("Billboard_Icon"));
  Json done = drawn("Done", {}, Mesh(pack, "race_done", kit.RaceDone()), map_.materials.at("painted"));
  // Starts switched off, as no race is won yet. It is a child of Board and so shares its place.
  done["active"] = false;
  W::Add(done, W::Component("Billboard_Complete_Icon"));
  W::Child(panel, std::move(done));
  W::Child(board, std::move(panel));
  W::Child(o, std::move(board));
  // Subtracting the icon's own height puts the marks at one world height, 1 above the minimap
  // layer: on ground at 12 the local height is kHeight - 11.
  Json minimap = drawn("MinimapIcon", {0, MinimapLayer::kHeight + 1.0f - at.y, 0},
                       Mesh(pack, "icon_" + colour, kit.Icon(colour, 10)), map_.materials.at("minimap"), "Minimap");
  W::Add(minimap, W::Component("MinimapObject"));
  W::Add(minimap, W::Component("Billboard_MinimapIcon"));
  W::Child(o, std::move(minimap));
  W::Child(o, {{"name", "MinimapUiIcon"}, {"template", kIndicatorTemplate}});
  // Flags either side of the road a little ahead of the icon, while the player is within sight.
  const std::string flags = "race_start_flags_" + std::to_string(static_cast<int>(std::round(f.halfWidth * 2)));
  // The mesh name holds the full width rounded to whole metres, so roads of 12.0 and 12.3 m share
  // one pair of flags, the first built. An x of -out centres them on the road.
  Json start = drawn("StartMarker", {-out, 0, 6}, Mesh(pack, flags, kit.StartFlags(f.halfWidth)), map_.materials.at("painted"));
  W::Child(o, std::move(start));
  return o;
}

void RaceGenerator::Series(Json& holder, MeshPack& pack, const PropKit& kit, std::map<std::string, Json>& documents) {
  // Must match the tree made here and in Build: root, Races, WorldRaces. The components find the
  // containers by this text.
  const std::string worldPath = rootName_ + "/Races/WorldRaces";
  Json world = W::Object("WorldRaces");
  Json bosses = Json::array();
  for (size_t b = 0; b < src_.bosses.size(); ++b) {
    const BossSource& boss = src_.bosses[b];
    const std::string bossPath = worldPath + "/" + boss.name;
    Json container = W::Object(boss.name);
    // The boss's container and its king race's container below both start inactive.
    container["active"] = false;
    Json king = W::Object("BossRace_Container");
    king["active"] = false;
    // The three lists are indexed by the entry's stage, which works for the stages before the
    // king's; that race goes into kingPath instead.
    Json definitions = Json::array(), stages[3] = {Json::array(), Json::array(), Json::array()};
    std::string kingPath;
    std::map<Type, int> counts;
    for (size_t k = 0; k < boss.races.size(); ++k) {
      const RaceEntry& e = boss.races[k];
      const bool isKing = e.stage == RaceEntry::Stage::King;
      RacingTypesProfile d = Definition(e, Category::Story, boss.classLevel, boss.rankBand, boss.recommendedRank,
                                        isKing ? boss.kingAiCars : boss.aiCars, counts);
      auto icon = Race(e, d, boss.name, static_cast<int>(k), documents);
      if (!icon) continue;
      // Taken from the icon and not from d, because Race works on its own copy and the list must
      // agree with the icon's component.
      definitions.push_back(reflect::ToJson(icon->definition));
      const std::string name = "Race_" + Two(static_cast<int>(k));
      if (isKing) {
        kingPath = bossPath + "/BossRace_Container/" + name;
        W::Child(king, IconObject(*icon, name, bossPath + "/BossRace_Container", pack, kit));
      } else {
        // The path is listed under the race's stage, while the object itself hangs directly under
        // the boss's container.
        stages[static_cast<int>(e.stage)].push_back(bossPath + "/" + name);
        W::Child(container, IconObject(*icon, name, bossPath, pack, kit));
      }
    }
    // Last in hierarchy order, so icon k goes with definition k.
    W::Child(container, std::move(king));
    W::Add(container, W::Component("BillboardsEditor", {{"RacingContainerInChallengeSeries_Indx", static_cast<int>(b)},
                                                        {"Races_Stage_A", stages[0]},
                                                        {"Races_Stage_B", stages[1]},
                                                        {"Races_Stage_C", stages[2]},
                                                        {"Races_Stage_King", kingPath}}));
    W::Child(world, std::move(container));
    // Counts the races other than the king's, taking one entry to be that: seven entries give 6,
    // which is also the king's index when it stands last.
    const int normal = static_cast<int>(boss.races.size()) - 1;
    bosses.push_back({{"RaceContainerPath", boss.name},
                      {"Boss_Races_StartIndx", 0},
                      {"Boss_Races_EndIndx", normal},
                      {"Boss_RacingTypesProfiles", definitions},
                      {"Boss_Races_Status", Json(std::vector<int>(boss.races.size(), 0))},
                      {"WorldRaces_Container", bossPath},
                      {"BossRace_Container", bossPath + "/BossRace_Container"}});
  }
  // Both components here receive paths or names as text, so the series can be attached before the
  // world container it refers to.
  Json series = W::Object("ChallengeSeries");
  W::Add(series, W::Component("ChallengeSeries_Racing", {{"ChallengeSeriesName", src_.series},
                                                         {"ChallengeSeries_BossProfiles", bosses}}));
  W::Add(series, W::Component("RacingWorldIcons_Master", {{"ActiveRacesWorldContainer", worldPath}}));
  W::Child(holder, std::move(series));
  W::Child(holder, std::move(world));
}

void RaceGenerator::Quick(Json& holder, MeshPack& pack, const PropKit& kit, std::map<std::string, Json>& documents) {
  const std::string path = rootName_ + "/Races/QuickRaces";
  Json quick = W::Object("QuickRaces");
  W::Add(quick, W::Component("QuickRaces_Master",
                             {{"QuickRaces_SeriesName", src_.quickSeries}, {"_isCompleteSprite", "Check"}}));
  std::map<Type, int> counts;
  for (size_t k = 0; k < src_.quick.size(); ++k) {
    const RaceEntry& e = src_.quick[k];
    // Classes start at 1 and the tables at 0.
    const int c = e.classLevel - 1;
    RacingTypesProfile d = Definition(e, Category::QucikRaces, e.classLevel, kClassBands[c], kClassRanks[c],
                                      src_.quickAiCars, counts);
    // The name and the listed index come from the place in the source, so a refused race leaves
    // its number unused and the others keep theirs.
    if (auto icon = Race(e, d, src_.quickSeries, static_cast<int>(k), documents))
      W::Child(quick, IconObject(*icon, "Race_" + Two(static_cast<int>(k)), path, pack, kit));
  }
  W::Child(holder, std::move(quick));
}

// Writes the opening drive's template straight from its route. It has no icon, takes no race
// number and is not added to races.
void RaceGenerator::Intro(std::map<std::string, Json>& documents) {
  if (!src_.intro) return;
  const IntroSource& intro = *src_.intro;
  const RoutePath* route = Route(intro.route);
  if (!route) return;
  // Requires slowMotionAt < dialogueAt < length: on a 900 m route 600 and 850 pass, while 850 and
  // 850 are refused.
  if (intro.dialogueAt >= route->length() || intro.slowMotionAt >= intro.dialogueAt)
    return faults_.push_back({"race", "races.intro", "its objective and closing dialogue must lie along its route, in that order"});
  // A stand-by entry with just the place for faults and the number of cars; the profile keeps its
  // defaults. Both are locals, so the writer must not be used after this function.
  RaceEntry e;
  e.where = "races.intro";
  e.ai = intro.cars;
  RacingTypesProfile d;
  RaceTemplateWriter writer({&e, d, "GameIntroContainer", route});
  documents[kIntroTemplate] = writer.WriteIntro(intro);
  // The local intro hides the member of the same name, hence this->.
  this->intro = kIntroTemplate;
}

void RaceGenerator::Build(Json& root, MeshPack& pack, const PropKit& kit, std::map<std::string, Json>& documents) {
  // Comes first because Series and Quick build their paths from it; root must already have its
  // name.
  rootName_ = root["name"].get<std::string>();
  // Moved far below the ground during a race by its container marker; the series' intake of
  // finished races stands on it.
  Json holder = W::Object("Races");
  W::Add(holder, W::Component("RacesContainer_Ref"));
  W::Add(holder, W::Component("ChallengeSeries_Racing_Master"));
  Series(holder, pack, kit, documents);
  Quick(holder, pack, kit, documents);
  // Attached once both parts have filled it, since the move leaves holder without its contents.
  W::Child(root, std::move(holder));
  Intro(documents);
}

}  // namespace velmora::mapgen
