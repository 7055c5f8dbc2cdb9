#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/Record.h"

namespace velmora {

// One handler bound in a document: an action registered by a component on some object.
struct PersistentCall {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  reflect::JsonValue argument;
  VELMORA_FIELDS(PersistentCall, target, component, method, argument)
};

// Handlers of a UI event: those bound in the document and those code adds at run time are kept
// apart, so code that replaces its own handlers never drops the document's.
class UiEvent {
 public:
  int AddListener(std::function<void()> fn);
  void RemoveListener(int id);
  // Removes only the handlers code added.
  void RemoveAllListeners();
  // The document's handlers, then code's in the order added; a handler removed during the call
  // is not run.
  void Invoke() const;
  int runtimeCount() const { return static_cast<int>(runtime_.size()); }

  std::vector<PersistentCall> persistent;

 private:
  std::vector<std::pair<int, std::function<void()>>> runtime_;
  int nextId_ = 1;
};

// The same for events that carry a value (a slider's value, a toggle's state); the document's
// handlers are called without it.
template <class T>
class UiValueEvent {
 public:
  int AddListener(std::function<void(T)> fn) {
    runtime_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
  }
  void RemoveAllListeners() { runtime_.clear(); }
  void Invoke(T value) const {
    bound.Invoke();
    auto runtime = runtime_;
    for (auto& [id, fn] : runtime) fn(value);
  }
  int runtimeCount() const { return static_cast<int>(runtime_.size()); }

  UiEvent bound;

 private:
  std::vector<std::pair<int, std::function<void(T)>>> runtime_;
  int nextId_ = 1;
};

}  // namespace velmora

namespace velmora::reflect {
// In documents an event is the array of its bound handlers.
template <>
struct Codec<UiEvent> {
  static void Write(const UiEvent& e, Json& out);
  static bool Read(const Json& j, UiEvent& e, ReadContext* ctx);
};
template <class T>
struct Codec<UiValueEvent<T>> {
  static void Write(const UiValueEvent<T>& e, Json& out) { Codec<UiEvent>::Write(e.bound, out); }
  static bool Read(const Json& j, UiValueEvent<T>& e, ReadContext* ctx) {
    return Codec<UiEvent>::Read(j, e.bound, ctx);
  }
};
}  // namespace velmora::reflect
