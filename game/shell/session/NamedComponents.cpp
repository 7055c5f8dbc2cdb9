/*
 * Finds components by type name and reads or writes their flags through the registered field
 * lists, so a caller needs no header of the component's class. A null component, an unregistered
 * type or an unknown field ends in null or false.
 */
#include "game/shell/session/NamedComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"

namespace velmora {

namespace {

const reflect::FieldInfo* FieldOf(const Component* c, const char* field) {
  const ComponentType* type = c ? ComponentRegistry::Find(c->typeName()) : nullptr;
  return type ? type->FindField(field) : nullptr;
}

}  // namespace

// Searches depth first: the object itself, then each child's whole branch in order. When inactive
// objects are left out, one of them ends the search of its branch, since nothing below it is
// active in the hierarchy either.
Component* NamedComponents::FindBelow(GameObject* obj, const char* type, bool includeInactive) {
  if (!obj || (!includeInactive && !obj->activeInHierarchy())) return nullptr;
  if (Component* c = obj->GetComponentByName(type)) return c;
  for (Transform* child : obj->transform()->children())
    if (Component* c = FindBelow(child->gameObject(), type, includeInactive)) return c;
  return nullptr;
}

Component* NamedComponents::FindInScene(const char* type) {
  Engine* engine = Engine::current();
  return engine ? engine->FindByTypeName(type) : nullptr;
}

bool NamedComponents::SetFlag(Component* c, const char* field, bool value) {
  const reflect::FieldInfo* f = FieldOf(c, field);
  return f && f->set(c, value, nullptr);
}

bool NamedComponents::ReadFlag(const Component* c, const char* field) {
  const reflect::FieldInfo* f = FieldOf(c, field);
  if (!f) return false;
  const reflect::Json v = f->get(c);
  // A field that holds something other than a boolean, such as the number 1, reads as false and is
  // not converted.
  return v.is_boolean() && v.get<bool>();
}

}  // namespace velmora
