#pragma once

namespace velmora {

class Component;
class GameObject;

// Reaches a car's components by their registered type name, so that the car's own steps can
// switch and signal components whatever folder builds them.
class NamedComponents {
 public:
  // The first one on the object or below it (on active objects only unless asked).
  static Component* FindBelow(GameObject* obj, const char* type, bool includeInactive);
  // The first one anywhere in the running scene, from the engine's index of names.
  static Component* FindInScene(const char* type);
  // Writes a flag through the component's field list; false when it has no such field.
  static bool SetFlag(Component* c, const char* field, bool value);
  // A flag, false when it has no such field.
  static bool ReadFlag(const Component* c, const char* field);
};

}  // namespace velmora
