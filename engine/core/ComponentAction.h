#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/reflect/Record.h"

namespace velmora {

class Component;

// A method a document can bind to (button handlers); it may take one argument.
struct ComponentAction {
  std::string name;
  std::function<void(Component&, const reflect::Json& arg)> call;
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

