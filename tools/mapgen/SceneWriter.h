#pragma once
#include <glm/glm.hpp>

#include <string>

#include "engine/core/Color.h"
#include "engine/reflect/Fields.h"

namespace velmora::mapgen {

// Pieces of a scene document: objects with their pose, layer and components.
class SceneWriter {
 public:
  using Json = reflect::Json;

  static Json Object(const std::string& name, glm::vec3 position = glm::vec3(0), float yaw = 0,
                     const char* layer = nullptr);
  static Json& Add(Json& object, Json component);
  static Json& Child(Json& parent, Json child);
  static Json Component(const char* type, Json fields = Json::object());
  static Json Vec(glm::vec3 v) { return Json::array({Round(v.x), Round(v.y), Round(v.z)}); }
  static Json Rgba(const Color& c) { return Json::array({Round(c.r), Round(c.g), Round(c.b), Round(c.a)}); }
  // Three decimals keep the document small; millimetres are finer than anything placed here.
  static double Round(float v) { return static_cast<double>(std::lround(static_cast<double>(v) * 1000.0)) / 1000.0; }
  static Json TriggerBox(glm::vec3 centre, glm::vec3 size);
};

}  // namespace velmora::mapgen
