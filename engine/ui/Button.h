#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// One handler bound in a document: an action registered by a component on some object.
struct PersistentCall {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  reflect::Json argument;
  VELMORA_FIELDS(PersistentCall, target, component, method, argument)
};

// Handlers of a click: those bound in the document and those code adds at run time are kept
// apart, so code that replaces its own handlers never drops the document's.
class ButtonClickedEvent {
 public:
  int AddListener(std::function<void()> fn);
  void RemoveListener(int id);
  // Removes only the handlers code added.
  void RemoveAllListeners();
  void Invoke() const;
  int runtimeCount() const { return static_cast<int>(runtime_.size()); }

  std::vector<PersistentCall> persistent;

 private:
  std::vector<std::pair<int, std::function<void()>>> runtime_;
  int nextId_ = 1;
};

class Button : public Component {
 public:
  bool interactable = true;
  ButtonClickedEvent onClick;

  // A press: ignored when the button cannot be used. True when it was handled.
  bool Click();

  VELMORA_FIELDS(Button, interactable, onClick)
};

}  // namespace velmora

namespace velmora::reflect {
// In documents a click list is the array of its bound handlers.
template <>
struct Codec<ButtonClickedEvent> {
  static Json Write(const ButtonClickedEvent& e) { return ToJson(e.persistent); }
  static bool Read(const Json& j, ButtonClickedEvent& e, ReadContext* ctx) { return FromJson(j, e.persistent, ctx); }
};
}  // namespace velmora::reflect
