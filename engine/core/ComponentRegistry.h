#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <tuple>
#include <vector>

#include "engine/reflect/Fields.h"

namespace velmora {

class Component;

// A method a document can bind to (button handlers); it may take one argument.
struct ComponentAction {
  std::string name;
  std::function<void(Component&, const reflect::Json& arg)> call;
};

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

namespace detail {
template <class T, class R, class... A>
ComponentAction MakeAction(const char* name, R (T::*m)(A...)) {
  static_assert(sizeof...(A) <= 1, "a bound action takes at most one argument");
  ComponentAction a;
  a.name = name;
  a.call = [m](Component& c, const reflect::Json& arg) {
    T& self = static_cast<T&>(c);
    if constexpr (sizeof...(A) == 0) {
      (void)arg;
      (self.*m)();
    } else {
      using Arg = std::decay_t<std::tuple_element_t<0, std::tuple<A..., void>>>;
      Arg v{};
      reflect::FromJson(arg, v);
      (self.*m)(v);
    }
  };
  return a;
}
}  // namespace detail

}  // namespace velmora

#define VM_ACTION_ENTRY(Type, name) velmora::detail::MakeAction<Type>(#name, &Type::name),

// Declares the methods of a component that documents may bind to, such as button handlers.
#define VELMORA_ACTIONS(Type, ...)                                                 \
  static std::vector<velmora::ComponentAction> Actions() {                         \
    return {VM_FOR_EACH(VM_ACTION_ENTRY, Type, __VA_ARGS__)};                      \
  }

// Registers a component class under its own name; put it in the class's source file.
#define VELMORA_COMPONENT(Type) \
  [[maybe_unused]] static const bool velmora_registered_##Type = velmora::ComponentRegistry::Register<Type>(#Type)
