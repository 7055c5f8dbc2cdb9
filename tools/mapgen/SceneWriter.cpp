/*
 * Assembles scene objects as JSON values: Object and Component make loose pieces, while Add and
 * Child move them into a parent and create its list on first use. Values left at their defaults
 * are not written.
 */
#include "tools/mapgen/SceneWriter.h"

#include <cmath>

#include "engine/reflect/Fields.h"

namespace velmora::mapgen {

SceneWriter::Json SceneWriter::Object(const std::string& name, glm::vec3 position, float yaw, const char* layer) {
  Json o = {{"name", name}};
  if (position != glm::vec3(0)) o["position"] = Vec(position);
  if (yaw != 0) o["rotation"] = Json::array({0, Round(yaw), 0});
  if (layer) o["layer"] = layer;
  return o;
}

// The reference returned points into the object's list, so use it before adding another component,
// which may move the elements.
SceneWriter::Json& SceneWriter::Add(Json& object, Json component) {
  if (!object.contains("components")) object["components"] = Json::array();
  object["components"].push_back(std::move(component));
  return object["components"].back();
}

SceneWriter::Json& SceneWriter::Child(Json& parent, Json child) {
  if (!parent.contains("children")) parent["children"] = Json::array();
  parent["children"].push_back(std::move(child));
  return parent["children"].back();
}

SceneWriter::Json SceneWriter::Component(const char* type, Json fields) {
  // The type goes in first, so a field named "type" would replace it.
  Json c = {{"type", type}};
  for (auto& [k, v] : fields.items()) c[k] = v;
  return c;
}

SceneWriter::Json SceneWriter::TriggerBox(glm::vec3 centre, glm::vec3 size) {
  return Component("BoxCollider", {{"isTrigger", true}, {"center", Vec(centre)}, {"size", Vec(size)}});
}

}  // namespace velmora::mapgen
