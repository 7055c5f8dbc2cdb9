#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

class MeshPack;

// The root of a generated map: it keeps the map's geometry in memory while the scene lives and,
// as the scene loads, checks the map's rules, logging and mending each broken one so that play
// goes on.
class MapScene : public Component {
 public:
  std::string geometry;  // packaged path of the map's mesh pack
  VELMORA_FIELDS(MapScene, geometry)

  void Awake() override;

 private:
  std::shared_ptr<const MeshPack> pack_;
};

}  // namespace velmora
