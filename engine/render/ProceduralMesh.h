#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Record.h"

namespace velmora {

// Content built by a named generator from the parameters the document gives
// ("GarageRoom", "ShowroomFloor", "CarBody", "Cube", "Plane", "Cylinder").
class ProceduralMesh : public Component {
 public:
  ProceduralMesh();

  std::string generator;
  reflect::JsonValue parameters;  // an object
  VELMORA_FIELDS(ProceduralMesh, generator, parameters)

  void Awake() override;
  bool built() const { return built_; }
  // Builds again from the parameters as they are now; for generators that give the object its
  // own mesh (parts added as children would be added again).
  void Rebuild();

 private:
  bool built_ = false;
};

}  // namespace velmora
