#pragma once
#include <glm/glm.hpp>

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/platform/InputEvent.h"
#include "engine/reflect/Record.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"

namespace velmora {

// The UI's current selection and the pointer, key and pad events of the frame's input.
// A press selects the control under it (or clears the selection over empty space), a release
// on the same control clicks it, a drag past a few units goes to the scroll view or slider
// below and then cancels the click; arrows or pad directions move the selection to the nearest
// control that way, and Enter, Space or pad A submit it.
class EventSystem : public Component {
 public:
  static inline Ref<EventSystem> current;
  static constexpr float kDragThreshold = 10.0f;  // window pixels

  Ref<GameObject> firstSelectedGameObject;
  VELMORA_FIELDS(EventSystem, firstSelectedGameObject)

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* obj) { selected_ = obj; }

  // Input from outside the window's event list (the input layer's pad actions).
  void Navigate(MoveDirection d);
  void Submit();
  void Process(const InputEvent& e);

  // The topmost object whose image or label catches rays at a window point, or null.
  static GameObject* Raycast(glm::vec2 screenPoint);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  struct Pointer {
    Ref<GameObject> pressed;   // receiver of down and up
    Ref<GameObject> clickable;  // selectable pressed, clicked on release over it
    Ref<GameObject> dragTarget;
    std::vector<Ref<GameObject>> hovered;
    glm::vec2 pressScreen{0.0f}, lastScreen{0.0f};
    bool down = false, dragging = false;
  };
  void PointerDown(int64_t id, glm::vec2 screen);
  void PointerMove(int64_t id, glm::vec2 screen);
  void PointerUp(int64_t id, glm::vec2 screen);
  void Hover(Pointer& p, GameObject* hit, glm::vec2 screen);
  void Scroll(glm::vec2 screen, glm::vec2 delta);

  Ref<GameObject> selected_;
  std::map<int64_t, Pointer> pointers_;
  glm::vec2 mouse_{0.0f};
};

}  // namespace velmora
