/*
 * Turns the races JSON into a RaceSource in two stages. The first reads each section into structs
 * and checks fields on their own; the second compares the races with the routes, car lists and
 * stage order they depend on. A problem is added to the shared fault list and reading goes on, so
 * one run can report many of them. Broken races and routes stay in the structs until the end, so
 * the second stage still sees them, and the result is handed out only if this run added no fault.
 */
#include "tools/mapgen/RaceSource.h"

#include <algorithm>
#include <set>

#include "engine/io/Files.h"
#include "engine/reflect/Fields.h"
#include "tools/mapgen/SourceReader.h"

namespace velmora::mapgen {

namespace {

using Json = reflect::Json;
using Type = RacingTypesProfile::RacingTypes;

// The upper bound for marks and intro distances, in metres; ReadMark's message spells out the same
// number, so the two change together.
constexpr float kFar = 100000.0f;

// Chooses the kind of mark from the JSON type and then the text. Numbers and strings are told
// apart first, so the string "250" is a fault and not a distance.
void ReadMark(SourceReader& r, const char* key, RoadMark& m) {
  if (!r.Has(key)) return r.Fault(key, "is missing");
  const Json& j = r.Get(key);
  if (j.is_number()) {
    const double d = j.get<double>();
    // NaN compares false with both bounds, so it needs the finite test to be refused.
    if (!std::isfinite(d) || d < 0 || d > kFar) return r.Fault(key, "must be a distance from 0 to 100000");
    m = {RoadMark::Kind::At, static_cast<float>(d), {}, 0};
    return;
  }
  if (!j.is_string()) return r.Fault(key, "must be a distance, \"start\", \"end\" or \"@road\"");
  std::string s = j.get<std::string>();
  if (s == "start") m.kind = RoadMark::Kind::Start;
  else if (s == "end") m.kind = RoadMark::Kind::End;
  else if (s.size() > 1 && s[0] == '@') {
    m.kind = RoadMark::Kind::Meets;
    s = s.substr(1);
    // Only an exact .start or .end after the last dot is cut off, so road names may hold dots:
    // "@a.b" keeps road a.b with end 0, and "@a.b.end" gives road a.b with end 2.
    auto dot = s.rfind('.');
    if (dot != std::string::npos && (s.substr(dot) == ".start" || s.substr(dot) == ".end")) {
      m.end = s.substr(dot) == ".start" ? 1 : 2;
      s = s.substr(0, dot);
    }
    m.road = s;
  } else {
    r.Fault(key, "must be a distance, \"start\", \"end\" or \"@road\"");
  }
}

void ReadCars(SourceReader& r, const char* key, std::vector<std::string>& cars, std::vector<MapViolation>& f) {
  r.Each(key, [&](const Json& c, const std::string& w) {
    if (!c.is_string() || c.get<std::string>().empty()) return AddFault(f, w, "must name a car template");
    const std::string car = c.get<std::string>();
    // The grid skips a car drawn twice, so a repeated one would leave a slot empty.
    if (std::find(cars.begin(), cars.end(), car) != cars.end()) return AddFault(f, w, "names " + car + " twice");
    // Faulty entries have returned by now, so the list's length is the number of different cars,
    // which CheckRace relies on. The source order is kept.
    cars.push_back(car);
  });
}

// What a race asks of its list: a known route and no more AI than there are distinct cars.
void CheckRace(const RaceSource& s, const RaceEntry& e, size_t carsToDraw, std::vector<MapViolation>& f) {
  // A race's own cars replace the shared list and are not added to it: with two of its own, three
  // opponents are a fault even if the boss lists five.
  if (!e.aiCars.empty()) carsToDraw = e.aiCars.size();
  if (!s.routes.count(e.route)) AddFault(f, e.where + ".route", "names no route (\"" + e.route + "\")");
  if (static_cast<size_t>(e.ai) > carsToDraw)
    AddFault(f, e.where + ".ai", std::to_string(e.ai) + " opponents from " + std::to_string(carsToDraw) + " cars");
}

// With quick set the entry names its class and has no stage; otherwise the stage is read and the
// class stays 0 here. Single fields are read first, since the type rules at the end compare
// several of them.
void ReadRace(const Json& j, const std::string& where, std::vector<MapViolation>& f, RaceEntry& e, bool quick) {
  SourceReader r(j, where, f);
  e.where = where;
  std::string type;
  r.String("type", type, true);
  if (!type.empty() && !RacingTypesProfile::TypeFromName(type, e.type)) r.Fault("type", "is no race type (\"" + type + "\")");
  r.String("route", e.route, true);
  if (!quick)
    r.Choice("stage", e.stage, {{"A", RaceEntry::Stage::A}, {"B", RaceEntry::Stage::B}, {"C", RaceEntry::Stage::C},
                                {"King", RaceEntry::Stage::King}});
  // One of the kMostCars places belongs to the player, which leaves at most seven opponents.
  r.Number("ai", e.ai, 0, RaceSource::kMostCars - 1);
  r.Number("laps", e.laps, 0, RacingTypes_Circuits_KnockoutProfile::kMostLaps);
  r.Number("gates", e.gates, 0, 20);
  r.Number("traps", e.traps, 0, 10);
  r.Number("drift_points", e.driftPoints, 0, 1000000);
  if (quick) r.Number("class", e.classLevel, 1, 4, true);
  r.Number("money", e.money, 0, 10000000, true);
  r.Number("xp", e.xp, 0, 1000000, true);
  r.Number("gold", e.gold, 0, 100000);
  ReadCars(r, "ai_cars", e.aiCars, f);
  // Each type's own numbers, so no race type meets an empty list or a zero it divides by.
  const bool laps = RacingTypesProfile::IsLapRace(e.type);
  // The template writer multiplies the lap length by this number, so 0 would give a race of no
  // distance.
  if (laps && e.laps < 1) r.Fault("laps", "a lap race needs at least one lap");
  if (!laps && e.laps > 0) r.Fault("laps", "only circuit and knockout races have laps");
  if (e.type == Type::Checkpoints && e.gates < 1) r.Fault("gates", "a checkpoint race needs at least one gate");
  // Any car's pass at a checkpoint adds to the player's clock, so these races run alone.
  if (e.type == Type::Checkpoints && e.ai > 0) r.Fault("ai", "a checkpoint race runs without AI opponents");
  if (e.type == Type::SpeedTrap && e.traps < 1) r.Fault("traps", "a speed-trap race needs at least one trap");
  if (e.type == Type::Drift && e.driftPoints < 1) r.Fault("drift_points", "a drift race needs a points target");
  // The player takes the first lane and opponent i takes lane i + 1, so a fourth opponent would
  // have none.
  if (e.type == Type::Drag && e.ai > 3) r.Fault("ai", "a drag race has four lanes");
  if (e.type == Type::Knockout && e.ai < 1) r.Fault("ai", "a knockout race needs opponents to knock out");
}

void ReadRoute(const Json& j, const std::string& where, std::vector<MapViolation>& f, RouteSource& route) {
  SourceReader r(j, where, f);
  r.Flag("closed", route.closed);
  r.Each("pieces", [&](const Json& p, const std::string& w) {
    SourceReader pr(p, w, f);
    RoutePiece piece;
    pr.String("road", piece.road, true);
    ReadMark(pr, "from", piece.from);
    ReadMark(pr, "to", piece.to);
    pr.Flag("reverse", piece.reverse);
    route.pieces.push_back(std::move(piece));
  }, true);
  if (route.pieces.empty()) r.Fault("pieces", "a route needs at least one piece");
}

void SafeName(SourceReader& r, const char* key, const std::string& name) {
  // It names folders of the race templates and the series' progress file.
  if (!SafePath::IsSafeName(name)) r.Fault(key, "\"" + name + "\" is not a plain file name");
}

}  // namespace

std::optional<RaceSource> RaceSource::Parse(const Json& doc, std::vector<MapViolation>& faults) {
  // The list may already hold faults from elsewhere; only those added after this point decide the
  // result.
  const size_t before = faults.size();
  RaceSource s;
  SourceReader r(doc, "races", faults);
  if (r.Has("materials")) {
    SourceReader m(r.Get("materials"), "races.materials", faults);
    m.String("pin", s.pinMaterial, true);
  } else {
    r.Fault("materials", "is missing");
  }
  r.String("series", s.series, true);
  SafeName(r, "series", s.series);
  r.String("quick_series", s.quickSeries, true);
  SafeName(r, "quick_series", s.quickSeries);
  if (r.Has("routes")) {
    const Json& routes = r.Get("routes");
    if (!routes.is_object()) r.Fault("routes", "must be an object of routes by name");
    else
      for (auto& [id, j] : routes.items()) {
        RouteSource route;
        route.id = id;
        ReadRoute(j, "races.routes." + id, faults, route);
        // Stored even if it had faults, so that races naming it don't also report an unknown
        // route.
        s.routes[id] = std::move(route);
      }
  } else {
    r.Fault("routes", "is missing");
  }
  r.Each("bosses", [&](const Json& j, const std::string& w) {
    SourceReader b(j, w, faults);
    BossSource boss;
    b.String("name", boss.name, true);
    SafeName(b, "name", boss.name);
    b.Number("class", boss.classLevel, 1, 4, true);
    std::string band;
    b.String("rank_band", band, true);
    if (!band.empty() && !Racing_CarsRank_Profile::StageFromName(band, boss.rankBand))
      b.Fault("rank_band", "is no rank band (\"" + band + "\")");
    b.Number("recommended_rank", boss.recommendedRank, 100, 1000, true);
    ReadCars(b, "ai_cars", boss.aiCars, faults);
    ReadCars(b, "king_ai_cars", boss.kingAiCars, faults);
    b.Each("races", [&](const Json& rj, const std::string& rw) {
      // The race joins the list before it is read, so the reference is taken after the list has
      // grown, and a broken race still counts in the stage checks below.
      boss.races.emplace_back();
      ReadRace(rj, rw, faults, boss.races.back(), false);
    }, true);
    s.bosses.push_back(std::move(boss));
  }, true);
  if (r.Has("quick")) {
    SourceReader q(r.Get("quick"), "races.quick", faults);
    ReadCars(q, "ai_cars", s.quickAiCars, faults);
    q.Each("races", [&](const Json& rj, const std::string& rw) {
      s.quick.emplace_back();
      ReadRace(rj, rw, faults, s.quick.back(), true);
    }, true);
  }
  if (r.Has("intro")) {
    SourceReader i(r.Get("intro"), "races.intro", faults);
    IntroSource& intro = s.intro.emplace();
    i.String("route", intro.route, true);
    i.Number("cars", intro.cars, 0, kMostCars - 1);
    i.Number("autopilot_from_m", intro.autopilotFrom, 0, kFar);
    i.Number("slow_motion_at_m", intro.slowMotionAt, 0, kFar, true);
    i.Number("dialogue_at_m", intro.dialogueAt, 0, kFar, true);
    i.Number("first_page", intro.firstPage, 0, 1000);
    i.Number("last_page", intro.lastPage, 0, 1000);
    i.Number("guide_after_s", intro.guideAfter, 0, 60);
    i.String("player_car", intro.playerCar, true);
    ReadCars(i, "ai_cars", intro.aiCars, faults);
    if (intro.lastPage < intro.firstPage) i.Fault("last_page", "must not come before first_page");
  }
  // A boss's races stand in stage order, A to C, each stage holding some, and the king race last.
  for (const BossSource& boss : s.bosses) {
    int kings = 0;
    int counts[3] = {0, 0, 0};
    for (size_t k = 0; k < boss.races.size(); ++k) {
      const RaceEntry& e = boss.races[k];
      CheckRace(s, e, e.stage == RaceEntry::Stage::King ? boss.kingAiCars.size() : boss.aiCars.size(), faults);
      if (e.stage == RaceEntry::Stage::King) {
        ++kings;
        // Of five races only index 4 passes. The king race then skips the rest of the step, as its
        // stage has no slot in counts.
        if (k + 1 != boss.races.size()) AddFault(faults, e.where + ".stage", "the king race must be the boss's last");
        continue;
      }
      ++counts[static_cast<int>(e.stage)];
      // King ranks above C, so a race standing after a king race is flagged here as well.
      if (k > 0 && e.stage < boss.races[k - 1].stage) AddFault(faults, e.where + ".stage", "stands before an earlier stage");
    }
    const std::string where = "races.bosses." + boss.name;
    if (kings != 1) AddFault(faults, where, "needs exactly one king race");
    for (int st = 0; st < 3; ++st)
      if (counts[st] == 0) AddFault(faults, where, std::string("has no race in stage ") + "ABC"[st]);
  }
  for (const RaceEntry& e : s.quick) CheckRace(s, e, s.quickAiCars.size(), faults);
  if (s.intro) {
    if (!s.routes.count(s.intro->route)) AddFault(faults, "races.intro.route", "names no route");
    // WriteIntro picks each AI car's template by its slot number, so the list must reach as far as
    // the cars do.
    if (static_cast<size_t>(s.intro->cars) > s.intro->aiCars.size())
      AddFault(faults, "races.intro.cars", "more intro cars than ai_cars");
  }
  return faults.size() == before ? std::optional<RaceSource>(std::move(s)) : std::nullopt;
}

}  // namespace velmora::mapgen
