#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

class GameObject;
class Transform;
struct Template;

// What a document build found wrong (unknown components or fields, unresolved references,
// missing templates). Builds keep going; the validator fails on any entry.
struct DocumentReport {
  std::vector<std::string> errors;
};

// Scenes and templates from JSON documents under assets/.
// A document: {"objects": [object, ...]}; an object: name, active, tag, layer, position,
// rotation (Euler degrees), scale, components ([{"type": ..., "enabled": ..., field: value}]),
// children, or "template" (a packaged path) with overrides of name, active and transform.
// References in fields are paths of names whose first name is a top object of the document.
class Documents {
 public:
  static bool SceneExists(const std::string& name);
  // The fields of the first component of that type in a template's first object or below it, as
  // the document gives them (a derived template's inherited components are not looked at); none
  // when it holds none. Reads a template without building it.
  static const reflect::Json* FindComponent(const Template* t, const std::string& type);
  // Builds a scene's objects; returns its top objects.
  static std::vector<GameObject*> BuildScene(const std::string& name);
  // Builds an object tree from a template document; null (logged) when absent or empty.
  static GameObject* Instantiate(const Template* t, const glm::vec3* position = nullptr,
                                 const glm::quat* rotation = nullptr, Transform* parent = nullptr,
                                 DocumentReport* report = nullptr);
  // Builds a document without running any callback, reports what is wrong, and removes it;
  // inspect, when given, sees its top objects first.
  static DocumentReport Validate(const std::string& packagedPath,
                                 const std::function<void(const std::vector<GameObject*>&)>& inspect = {});
  static std::string ScenePath(const std::string& name) { return "Scenes/" + name; }
};

// Packaged templates by path, parsed once.
class Resources {
 public:
  // Null and a logged error when no document exists at the path.
  static const Template* Load(const std::string& path);
  static bool Exists(const std::string& path);
  static void ClearCache();
};

// Instantiate as the game calls it.
GameObject* Instantiate(const Template* t);
GameObject* Instantiate(const Template* t, Transform* parent);
GameObject* Instantiate(const Template* t, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

// A field that names a packaged template (set in a document as its path).
struct TemplateRef {
  std::string path;
  const Template* get() const { return path.empty() ? nullptr : Resources::Load(path); }
  bool empty() const { return path.empty(); }
};

}  // namespace velmora
