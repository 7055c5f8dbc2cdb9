#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Fields.h"

namespace velmora {

// The UI's current selection: clicks, touches, keys and pad navigation move it.
class EventSystem : public Component {
 public:
  static inline Ref<EventSystem> current;

  Ref<GameObject> firstSelectedGameObject;
  VELMORA_FIELDS(EventSystem, firstSelectedGameObject)

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* obj) { selected_ = obj; }

  void Awake() override;
  void Start() override;

 private:
  Ref<GameObject> selected_;
};

}  // namespace velmora
