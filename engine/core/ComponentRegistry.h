#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/ComponentAction.h"
#include "engine/reflect/FieldInfo.h"

namespace velmora {

class Component;

struct ComponentType {
  std::string name;
  std::function<std::shared_ptr<Component>()> create;
  std::vector<reflect::FieldInfo> fields;
  std::vector<ComponentAction> actions;

  const reflect::FieldInfo* FindField(const std::string& field) const;
  const ComponentAction* FindAction(const std::string& action) const;
};

template <class T>
concept HasActions = requires { T::Actions(); };

// Component classes by name, so that documents and scripts can create and address them.
class ComponentRegistry {
 public:
  template <class T>
  static bool Register(const char* name) {
    ComponentType t;
    t.name = name;
    t.create = [] { return std::make_shared<T>(); };
    t.fields = reflect::FieldTable<T>();
    if constexpr (HasActions<T>) t.actions = T::Actions();
    Add(std::type_index(typeid(T)), std::move(t));
    return true;
  }
  static const ComponentType* Find(const std::string& name);
  static const ComponentType* Find(std::type_index type);
  static std::vector<std::string> Names();

 private:
  static void Add(std::type_index type, ComponentType t);
};

}  // namespace velmora

// Registers a component class under its own name; put it in the class's source file.
#define VELMORA_COMPONENT(Type) \
  [[maybe_unused]] static const bool velmora_registered_##Type = velmora::ComponentRegistry::Register<Type>(#Type)
