#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace velmora {

class GameObject;
class Transform;
class Collider;
struct Collision;

// A behaviour attached to a game object. Callbacks follow the engine's frame order.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Runs fn after the given seconds of scaled game time, even while the object is inactive;
  // dropped once this component is destroyed, from the frame of the destruction on. Two starts
  // run twice.
  void Invoke(float seconds, std::function<void()> fn);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The base callbacks tell the engine that a class has none of its own, so that the frame
  // stops calling them.
  virtual void Update();
  virtual void FixedUpdate();
  virtual void LateUpdate();
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider* other) {}
  virtual void OnTriggerStay(Collider* other) {}
  virtual void OnTriggerExit(Collider* other) {}
  virtual void OnCollisionEnter(const Collision& c) {}
  virtual void OnCollisionStay(const Collision& c) {}
  virtual void OnCollisionExit(const Collision& c) {}
  // Told, while it watches (GameObject::Watch, Mesh::Watch), that its object's world pose,
  // scale, parents, layer or components, or a watched mesh, may have changed.
  virtual void OnWatchedChange() {}

  // Name the component was registered under (its class name), for documents and scripts.
  const std::string& typeName() const { return typeName_; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* owner_ = nullptr;
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool callbacksOn_ = false;  // OnEnable delivered without a matching OnDisable
  long order_ = 0;
  enum : unsigned { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };
  unsigned frameCallbacks_ = kUpdate | kFixedUpdate | kLateUpdate;  // those it may have
};

}  // namespace velmora
