#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Loads the first ScenesCount scenes of its list into the map, additively, on its second frame.
class World_Master : public Component {
 public:
  std::vector<std::string> scenesNames;
  int ScenesCount = 0;
  bool LoadScenesNow = false;
  VELMORA_FIELDS(World_Master, scenesNames, ScenesCount, LoadScenesNow)

  void Start() override;
  void Update() override;
};

}  // namespace velmora
