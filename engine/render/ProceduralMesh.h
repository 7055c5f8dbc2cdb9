#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// Content built by a named generator from the parameters the document gives
// ("GarageRoom", "ShowroomFloor", "CarBody", "Cube", "Plane", "Cylinder").
class ProceduralMesh : public Component {
 public:
  std::string generator;
  reflect::Json parameters = reflect::Json::object();
  VELMORA_FIELDS(ProceduralMesh, generator, parameters)

  void Awake() override;
  bool built() const { return built_; }

 private:
  bool built_ = false;
};

}  // namespace velmora
