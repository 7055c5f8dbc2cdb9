#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Record.h"
#include "game/racing/records/RacingTypesProfile.h"
#include "game/world/map/MapViolation.h"

namespace velmora::mapgen {

// The hand-written races of a map, read with every number range-checked: the challenge series
// with its bosses, the quick-race ladder and the intro, each race on a route made of road pieces.
// Distances are metres along the roads.

// Where a piece starts or ends on its road: a distance, the road's start or end, or where
// another road meets it ("@town_main", or "@straight.start" for the point that road starts at).
struct RoadMark {
  enum class Kind { At, Start, End, Meets };
  Kind kind = Kind::At;
  float at = 0;
  std::string road;
  int end = 0;  // with Meets: 0 the nearest approach, 1 the other road's start, 2 its end
};

struct RoutePiece {
  std::string road;
  RoadMark from, to;
  bool reverse = false;  // on a closed road: against its direction
};

struct RouteSource {
  std::string id;
  std::vector<RoutePiece> pieces;
  bool closed = false;
};

struct RaceEntry {
  using Type = RacingTypesProfile::RacingTypes;
  enum class Stage { A, B, C, King };
  std::string where;  // for messages
  Type type = Type::Sprint;
  std::string route;
  Stage stage = Stage::A;
  int ai = 0;
  int laps = 0;
  int gates = 0;  // checkpoint races
  int traps = 0;  // speed-trap races
  int driftPoints = 0;
  int classLevel = 0;  // quick races name their own; a boss's races take the boss's
  int money = 0, xp = 0, gold = 0;
  std::vector<std::string> aiCars;  // a race's own draw; empty takes its boss's or the quick list
};

struct BossSource {
  std::string name;
  int classLevel = 1;  // 1 D .. 4 A
  Racing_CarsRank_Profile::CarRank_Stages rankBand = Racing_CarsRank_Profile::CarRank_Stages::Rank_100_300;
  int recommendedRank = 100;
  std::vector<std::string> aiCars, kingAiCars;  // AI car templates in draw order
  std::vector<RaceEntry> races;
};

struct IntroSource {
  std::string route;
  int cars = 0;
  float autopilotFrom = 0;
  float slowMotionAt = 0;
  float dialogueAt = 0;
  int firstPage = 0, lastPage = 0;
  float guideAfter = 3;          // seconds of autopilot before the controls guide
  std::string playerCar;         // the car the player drives: an AI template, on its autopilot first
  std::vector<std::string> aiCars;
};

struct RaceSource {
  std::string pinMaterial;  // a pin fades
  std::string series;
  std::string quickSeries;
  std::map<std::string, RouteSource> routes;
  std::vector<BossSource> bosses;
  std::vector<std::string> quickAiCars;
  std::vector<RaceEntry> quick;
  std::optional<IntroSource> intro;

  static constexpr int kMostCars = 8;
  static std::optional<RaceSource> Parse(const reflect::Json& doc, std::vector<MapViolation>& faults);
};

}  // namespace velmora::mapgen
