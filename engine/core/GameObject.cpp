/*
 * Runs the life of a scene object: attaching components, switching it on and off, and delivering
 * Awake, OnEnable and OnDisable. An activity change first settles activeInHierarchy_ down the
 * subtree through RefreshActive, and only then does HierarchyActiveChanged run callbacks, so these
 * see final flags. While building_ is set, callbacks are held until ReleaseCallbacks. Destruction
 * and registration go through the current Engine.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace velmora {

GameObject::GameObject() : transform_(this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  TellWatchers();
}

void GameObject::Watch(Component* c) {
  if (std::find(watchers_.begin(), watchers_.end(), c) == watchers_.end()) watchers_.push_back(c);
  // The transform's watched_ flag mirrors whether watchers_ has entries, so Watch and Unwatch must
  // both keep it in step.
  transform_.watched_ = true;
}

void GameObject::Unwatch(Component* c) {
  std::erase(watchers_, c);
  transform_.watched_ = !watchers_.empty();
}

void GameObject::TellWatchers() {
  // The list is walked in place and holds raw pointers: OnWatchedChange must not call Watch or
  // Unwatch on this object, and a component must be unwatched before it dies.
  for (Component* c : watchers_) c->OnWatchedChange();
}

GameObject* GameObject::Create(const std::string& name) {
  Engine* e = Engine::current();
  if (!e) {
    Log::Error("no engine runs: cannot create \"", name, "\"");
    return nullptr;
  }
  return e->NewObject(name);
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  auto all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  if (Engine* e = Engine::current())
    for (GameObject* o : e->AllObjects())
      if (o->tag == tag && o->activeInHierarchy()) out.push_back(o);
  return out;
}

void GameObject::RefreshActive() {
  const Transform* parent = transform_.parent();
  bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  // Descendants depend on this object only through this flag, so if it is unchanged theirs are too
  // and the walk stops.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now) Engine::MayStart();
  for (Transform* t : transform_.children()) t->gameObject()->RefreshActive();
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  // Taken before the flags move, since HierarchyActiveChanged compares it with the new state.
  // Under an inactive parent both are false and no callback runs.
  bool was = activeInHierarchy();
  activeSelf_ = on;
  RefreshActive();
  HierarchyActiveChanged(was);
}

void GameObject::Awaken(Component* c) {
  // Set before Awake runs, so that an Awake which toggles activity cannot be woken a second time.
  c->awoken_ = true;
  if (Engine* e = Engine::current()) e->Awoken(c);
  c->Awake();
}

void GameObject::HierarchyActiveChanged(bool wasActive) {
  bool now = activeInHierarchy();
  if (now == wasActive || building_ || destroyPending_) return;
  // Copied: a callback may add components.
  auto comps = components_;
  for (auto& c : comps) {
    if (c->destroyPending_) continue;
    if (now) {
      if (!c->awoken_) Awaken(c.get());
      // callbacksOn_ pairs the calls: OnEnable runs only while it is clear, OnDisable only while
      // it is set.
      if (c->enabled_ && !c->callbacksOn_ && c->awoken_) {
        c->callbacksOn_ = true;
        c->OnEnable();
      }
    } else if (c->callbacksOn_) {
      c->callbacksOn_ = false;
      c->OnDisable();
    }
  }
  auto children = transform_.children();
  // A child switched off itself was inactive before and stays so, hence it is skipped with its
  // subtree.
  for (Transform* t : children)
    if (t->gameObject()->activeSelf_) t->gameObject()->HierarchyActiveChanged(wasActive);
}

void GameObject::Attach(std::shared_ptr<Component> c, const std::string& typeName) {
  c->owner_ = this;
  c->typeName_ = typeName;
  components_.push_back(c);
  // Drops cached GetComponent answers, including nulls, before Awake can ask for the new
  // component.
  ComponentsChanged();
  if (Engine* e = Engine::current()) e->Register(c);
  if (building_ || !activeInHierarchy()) return;
  Awaken(c.get());
  // Checked again because Awake may have disabled or destroyed the component, switched the object
  // off, or already caused OnEnable.
  if (c->enabled_ && !c->callbacksOn_ && !c->destroyPending_ && activeInHierarchy()) {
    c->callbacksOn_ = true;
    c->OnEnable();
  }
}

Component* GameObject::AddComponent(const std::string& typeName) {
  const ComponentType* t = ComponentRegistry::Find(typeName);
  if (!t) {
    Log::Error("unknown component \"", typeName, "\" on \"", name, "\"");
    return nullptr;
  }
  auto c = t->create();
  Component* raw = c.get();
  Attach(std::move(c), t->name);
  return raw;
}

Component* GameObject::GetComponentByName(const std::string& typeName) const {
  for (auto& c : components_)
    if (c->typeName() == typeName && !c->IsDestroyPending()) return c.get();
  return nullptr;
}

void GameObject::ReleaseCallbacks() {
  if (!building_) return;
  building_ = false;
  auto children = transform_.children();
  for (Transform* t : children) t->gameObject()->building_ = false;
  // Activation as if the subtree had just become active.
  bool active = activeInHierarchy();
  if (active) {
    auto comps = components_;
    for (auto& c : comps) {
      // A component added by an earlier Awake has been woken by Attach already, as building_ is
      // now clear.
      if (c->destroyPending_ || c->awoken_) continue;
      Awaken(c.get());
      if (c->enabled_ && !c->callbacksOn_ && !c->destroyPending_) {
        c->callbacksOn_ = true;
        c->OnEnable();
      }
    }
  }
  for (Transform* t : children) {
    // ReleaseCallbacks returns at once when building_ is clear, so it is raised again just before
    // the child's turn. Parents are thus woken before their children.
    t->gameObject()->building_ = true;
    t->gameObject()->ReleaseCallbacks();
  }
}

bool GameObject::isPersistent() const {
  const Transform* t = &transform_;
  while (t->parent()) t = t->parent();
  // Only the root's flag counts, matching DontDestroyOnLoad, which marks the root.
  return t->gameObject()->persistent_;
}

void Destroy(GameObject* obj, float delay) {
  Engine* e = Engine::current();
  if (!e || !obj) return;
  if (delay <= 0.0f) {
    e->MarkDestroy(obj);
    return;
  }
  std::weak_ptr<Object> weak = obj->shared_from_this();
  e->AddWait(obj->shared_from_this(), delay, [e, weak] {
    // The callback holds a weak handle, so an object already gone when the delay ends is not
    // marked.
    if (auto s = weak.lock()) e->MarkDestroy(static_cast<GameObject*>(s.get()));
  });
}

void Destroy(Component* c, float delay) {
  Engine* e = Engine::current();
  if (!e || !c) return;
  if (delay <= 0.0f) {
    e->MarkDestroy(c);
    return;
  }
  std::weak_ptr<Object> weak = c->shared_from_this();
  e->AddWait(c->shared_from_this(), delay, [e, weak] {
    if (auto s = weak.lock()) e->MarkDestroy(static_cast<Component*>(s.get()));
  });
}

void SetActive(const Ref<GameObject>& obj, bool active) {
  if (GameObject* o = obj.get()) o->SetActive(active);
}

void DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  obj->transform()->root()->gameObject()->persistent_ = true;
}

}  // namespace velmora
