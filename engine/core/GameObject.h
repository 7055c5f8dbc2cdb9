#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace velmora {

// An object of the scene graph: a name, a tag, a layer, an active flag, a transform and components.
class GameObject : public Object {
 public:
  // Creates an object in the running engine, at the top of the hierarchy.
  static GameObject* Create(const std::string& name = "GameObject");
  ~GameObject() override;

  // The first active object carrying the tag, in creation order, or null.
  static GameObject* FindWithTag(const std::string& tag);
  // Every active object carrying the tag, in creation order.
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

  std::string name;
  std::string tag = "Untagged";
  int layer() const { return layer_; }
  void SetLayer(int layer);

  Transform* transform() { return &transform_; }
  const Transform* transform() const { return &transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  bool CompareTag(const std::string& t) const { return tag == t; }

  template <class T>
  T* AddComponent() {
    auto c = std::make_shared<T>();
    T* raw = c.get();
    Attach(c, ComponentTypeName<T>());
    return raw;
  }
  // Adds a component by its registered name; null (and a log line) for an unknown name.
  Component* AddComponent(const std::string& typeName);

  // The answer per asked type is kept until a component comes or starts to go: the game asks
  // every frame, and a dynamic_cast over every component is what a frame would cost otherwise.
  template <class T>
  T* GetComponent() const {
    const std::type_info* asked = &typeid(T);
    for (const Found& f : found_)
      if (f.type == asked) return static_cast<T*>(f.component);
    T* hit = nullptr;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) {
        hit = t;
        break;
      }
    found_.push_back({asked, hit});
    return hit;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.children())
      if (auto* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  Component* GetComponentByName(const std::string& typeName) const;

  bool isPersistent() const;

  // Components told (OnWatchedChange) of a change to this object's world pose or scale, its
  // parents, layer or components, so that what they built from it is redone only then.
  void Watch(Component* c);
  void Unwatch(Component* c);
  void TellWatchers();

  // Document builds hold callbacks back until every field and reference is in place,
  // then deliver Awake and OnEnable object by object.
  void HoldCallbacks() { building_ = true; }
  void ReleaseCallbacks();

  // Registered name of a component class; set by the registry, else the compiler's name.
  template <class T>
  static std::string ComponentTypeName();

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  friend void DontDestroyOnLoad(GameObject*);
  GameObject();
  void Attach(std::shared_ptr<Component> c, const std::string& typeName);
  // Called when components_ changes or one of them is marked to go.
  void ComponentsChanged() {
    found_.clear();
    TellWatchers();
  }
  void HierarchyActiveChanged(bool wasActive);
  // Works out activeInHierarchy again here and below, before any callback runs.
  void RefreshActive();
  void Awaken(Component* c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* c : transform_.children())
      c->gameObject()->template CollectInChildren<T>(out, includeInactive);
  }

  Transform transform_;
  int layer_ = 0;
  std::vector<Component*> watchers_;  // before components_: it outlives them
  std::vector<std::shared_ptr<Component>> components_;
  struct Found {
    const std::type_info* type;
    void* component;  // the T* GetComponent<T> answered, or null
  };
  mutable std::vector<Found> found_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // kept by SetActive and SetParent
  bool persistent_ = false;
  bool building_ = false;  // set while a document builds it: callbacks wait for its fields
  long order_ = 0;
};

std::string RegisteredComponentName(const std::type_info& t);

template <class T>
std::string GameObject::ComponentTypeName() {
  return RegisteredComponentName(typeid(T));
}

// Free helpers named as the game calls them.
void Destroy(GameObject* obj, float delay = 0.0f);
void Destroy(Component* c, float delay = 0.0f);
void DontDestroyOnLoad(GameObject* obj);
// Shows or hides an object that may be unset or gone.
void SetActive(const Ref<GameObject>& obj, bool active);

}  // namespace velmora
