#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Gives its object's mesh filter a mesh the map tool generated, by its pack address
// ("Maps/Desert/DesertEnvironment.pack#Chunk_3_4_LOD0").
class MapMesh : public Component {
 public:
  std::string mesh;
  VELMORA_FIELDS(MapMesh, mesh)

  void Awake() override;
};

}  // namespace velmora
