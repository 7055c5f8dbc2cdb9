#pragma once
#include "tools/mapgen/RoadNetwork.h"
#include "tools/mapgen/SceneWriter.h"

namespace velmora::mapgen {

// Keeps the roads in the scene for the cars that drive them at run time: each road's centre line,
// a lane each way a quarter of the width off it, and the junctions where the roads meet.
class RoadLinesWriter {
 public:
  static constexpr float kPointEvery = 10.0f;

  explicit RoadLinesWriter(const RoadNetwork& roads) : roads_(roads) {}
  void Write(SceneWriter::Json& root);
  int lanes = 0;

 private:
  const RoadNetwork& roads_;
};

}  // namespace velmora::mapgen
