/*
 * Keeps two tables: one from class name to the creation function, fields and actions, the other
 * from C++ type to that name. A lookup by type goes through both, so Add fills them together.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Codecs.h"

namespace velmora {
namespace {
struct Tables {
  std::map<std::string, ComponentType> byName;
  std::map<std::type_index, std::string> names;
};
Tables& tables() {
  // Built on first use, because components register during static initialisation, whose order
  // across source files is not fixed.
  static Tables t;
  return t;
}
}  // namespace

const reflect::FieldInfo* ComponentType::FindField(const std::string& field) const {
  for (auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const ComponentAction* ComponentType::FindAction(const std::string& action) const {
  for (auto& a : actions)
    if (a.name == action) return &a;
  return nullptr;
}

void ComponentRegistry::Add(std::type_index type, ComponentType t) {
  tables().names[type] = t.name;
  std::string name = t.name;
  // A second registration under the same name replaces the first. Map nodes stay in place as
  // others are added, so pointers returned by Find remain valid.
  tables().byName[name] = std::move(t);
}

const ComponentType* ComponentRegistry::Find(const std::string& name) {
  auto it = tables().byName.find(name);
  return it == tables().byName.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) {
  auto it = tables().names.find(type);
  return it == tables().names.end() ? nullptr : Find(it->second);
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> out;
  // The map is ordered, so the names come out sorted.
  for (auto& [n, t] : tables().byName) out.push_back(n);
  return out;
}

std::string RegisteredComponentName(const std::type_info& t) {
  auto it = tables().names.find(std::type_index(t));
  // An unregistered type falls back to its type_info name, whose form depends on the compiler.
  return it != tables().names.end() ? it->second : std::string(t.name());
}

}  // namespace velmora
