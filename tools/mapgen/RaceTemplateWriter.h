#pragma once
#include <string>
#include <vector>

#include "engine/reflect/Fields.h"
#include "game/racing/records/RacingTypesProfile.h"
#include "tools/mapgen/RaceSource.h"
#include "tools/mapgen/RoutePath.h"
#include "tools/mapgen/SceneWriter.h"

namespace velmora::mapgen {

// One race template: the race on its route with everything the grid, the AI and the race logic
// find in it. The root stands at the map's origin, so what it holds stands where it shows.
class RaceTemplateWriter {
 public:
  using Json = reflect::Json;

  static constexpr float kRowGap = 8.0f;         // between rows of the grid
  static constexpr float kStagger = 4.0f;        // the right-hand car of a row stands back so far
  static constexpr float kFollowerLead = 15.0f;  // an AI follower starts ahead of its slot
  static constexpr float kLapStartPast = 20.0f;  // a lap race's grid stands past the finish line
  static constexpr float kWaypointEvery = 150.0f;
  static constexpr float kFirstWaypointAfter = 30.0f;
  static constexpr float kLineEvery = 10.0f;     // control points of the lines
  // Bends tighter than this are corners of the AI route: the fastest cars cannot take them flat out.
  static constexpr float kCornerRadius = 1200.0f;
  static constexpr float kTightRadius = 40.0f;  // the town's square turns

  struct Race {
    const RaceEntry* entry;
    RacingTypesProfile definition;  // its rewards, levels and AI groups; the writer adds the rest
    std::string name;               // the template's top object
    const RoutePath* route;
  };
  // Where the race starts, for its icon beside the road.
  struct Start {
    RoutePath::Frame frame;
    float s;
  };

  explicit RaceTemplateWriter(const Race& race);

  // The template document; the definition gains its distance and its type's record.
  Json Write(RacingTypesProfile& definition);
  // The intro's template: its grid, the player's autopilot line, the progress runner, the
  // slow-motion objective and the closing dialogue trigger along the route.
  Json WriteIntro(const IntroSource& intro);
  Start start() const { return {race_.route->At(playerS_), playerS_}; }
  // Seconds a car of this class takes from one distance of the route to another, at a pace an
  // honest driver keeps.
  static float Seconds(const RoutePath& route, float from, float to, int classLevel);

 private:
  struct Slot {
    float s, lateral;
  };
  std::string Path(const std::string& child) const { return race_.name + "/" + child; }
  // A line along the route at a lateral offset (right positive), with the room beside it when asked.
  Json Line(const std::string& name, float lateral, float from, bool closed, bool room) const;
  Json Across(const std::string& name, float s, const char* marker, Json fields = Json::object()) const;
  void Grid(Json& root);
  void Lines(Json& root);
  void Corners(Json& root);
  void Waypoints(Json& root);
  void Gates(Json& root, RacingTypesProfile& definition);
  void Progress(Json& root);
  glm::vec3 At(float s, float lateral) const;

  const Race race_;
  bool laps_ = false;
  bool drag_ = false;
  int ai_ = 0;
  float playerS_ = 0, poleS_ = 0, finishS_ = 0, length_ = 0;
  std::vector<Slot> slots_;  // the AI's, then the player's
  std::vector<float> lanes_;  // lateral offsets of the race lines
};

}  // namespace velmora::mapgen
