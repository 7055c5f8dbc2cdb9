#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/input/InputBinding.h"
#include "engine/reflect/Record.h"

namespace velmora {

class Input;
class InputActionMap;

// A named input of the game with its bindings. Its value is the binding with the largest
// actuation; a scripted value set under "<map>/<action>" replaces the devices while it is set.
//   "Button": performed when the value reaches the press point, canceled when it falls back.
//   "Value": performed on every change while actuated, canceled when it returns to zero.
//   "PassThrough": performed on every change, zero included.
// Disabling an action in progress cancels it.
class InputAction {
 public:
  static constexpr float kPressPoint = 0.5f;
  static constexpr float kReleasePoint = 0.375f;

  struct CallbackContext {
    InputAction* action = nullptr;
    glm::vec4 value{0.0f};
    template <class T>
    T ReadValue() const {
      return InputAction::As<T>(value);
    }
  };

  // Handlers of one phase; an id removes the handler it was added as.
  class Event {
   public:
    int Add(std::function<void(const CallbackContext&)> fn);
    void Remove(int id);
    void Invoke(const CallbackContext& ctx) const;
    int count() const { return static_cast<int>(handlers_.size()); }

   private:
    std::vector<std::pair<int, std::function<void(const CallbackContext&)>>> handlers_;
    int nextId_ = 1;
  };

  std::string name;
  std::string type = "Button";
  std::string expectedControlType;
  bool initialStateCheck = false;
  std::vector<InputBinding> bindings;
  VELMORA_FIELDS(InputAction, name, type, expectedControlType, initialStateCheck, bindings)

  Event performed;
  Event canceled;

  InputAction() = default;
  InputAction(const InputAction& other);
  InputAction& operator=(const InputAction&) = delete;
  ~InputAction();

  void Enable();
  void Disable();
  bool enabled() const { return enabled_; }
  bool inProgress() const { return inProgress_; }
  InputActionMap* actionMap() const { return map_; }
  // "<map>/<action>", the name scripts use.
  std::string path() const;

  template <class T>
  T ReadValue() const {
    return As<T>(value_);
  }

  // Reads the bindings (or the scripted value) and fires the phase callbacks of a change.
  void Evaluate(const Input& input);
  // The actions enabled now, in the order they were enabled.
  static const std::vector<InputAction*>& Enabled();
  // Counts the changes to that list, so that a walk over a copy knows when to check it again.
  static unsigned long EnabledChanges();

  template <class T>
  static T As(const glm::vec4& v) {
    if constexpr (std::is_same_v<T, float>) return v.x;
    else if constexpr (std::is_same_v<T, glm::vec2>) return glm::vec2(v);
    else if constexpr (std::is_same_v<T, glm::vec3>) return glm::vec3(v);
    else if constexpr (std::is_same_v<T, glm::quat>) return glm::quat(v.w, v.x, v.y, v.z);
    else return static_cast<T>(v.x);
  }

 private:
  friend class InputActionMap;
  friend class InputActionAsset;
  glm::vec4 DeviceValue(const Input& input) const;
  glm::vec4 ScriptedValue(float s) const;
  void Set(const glm::vec4& v, bool inProgress, const Event& phase);

  InputActionMap* map_ = nullptr;
  bool enabled_ = false;
  bool inProgress_ = false;
  glm::vec4 value_{0.0f};
};

}  // namespace velmora
