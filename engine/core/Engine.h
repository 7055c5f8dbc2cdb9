#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

class GameObject;
class Component;
class Object;

// Per-engine state of an engine service (the physics world, the audio device).
class EngineService {
 public:
  virtual ~EngineService() = default;
};

struct EngineOptions {
  bool headless = true;
  uint32_t seed = 12345;
};

// The running game: the objects, the frame loop and its clock.
// Frame: frame-start hooks (input) -> fixed steps (FixedUpdate, then fixed-step hooks such as
// physics) -> Update -> due timed waits -> LateUpdate -> late hooks (camera, render, UI) ->
// end of frame (destruction, scene loads).
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current() { return current_; }
  const EngineOptions& options() const { return options_; }
  bool headless() const { return options_.headless; }

  // Advances one frame by dt seconds of real time.
  void Step(float dt);
  // Runs frames of frameDt until the given seconds of real time have passed or a quit is asked.
  void RunFor(double seconds, float frameDt = 1.0f / 60.0f);

  enum class Hook { FrameStart, FixedStep, Late, EndOfFrame };
  // Engine services plug into the frame here; a higher priority runs first within a stage.
  int AddHook(Hook stage, std::function<void()> fn, int priority = 0);
  void RemoveHook(int id);

  // The engine's service of a type, made on first use; services go after the objects do.
  template <class T>
  T& GetService() {
    if (T* t = FindService<T>()) return *t;
    services_.push_back(std::make_unique<T>());
    return static_cast<T&>(*services_.back());
  }
  template <class T>
  T* FindService() const {
    // Asked for every ray and frame: found once per type, then kept, as services only come
    // until the engine goes.
    const size_t slot = ServiceSlot<T>();
    if (slot < foundServices_.size() && foundServices_[slot]) return static_cast<T*>(foundServices_[slot]);
    for (auto& s : services_)
      if (auto* t = dynamic_cast<T*>(s.get())) {
        if (slot >= foundServices_.size()) foundServices_.resize(slot + 1, nullptr);
        foundServices_[slot] = t;
        return t;
      }
    return nullptr;
  }

  void RequestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

  // Scene loading happens at the end of the frame that asks for it.
  void LoadScene(const std::string& name, bool additive);
  const std::string& activeSceneName() const { return activeScene_; }
  // Scene loads asked for so far and those carried out (or dropped for a missing scene).
  long sceneLoadsRequested() const { return sceneLoadsRequested_; }
  long sceneLoadsDone() const { return sceneLoadsDone_; }

  // Objects at the top of the hierarchy, in creation order.
  std::vector<GameObject*> RootObjects() const;
  // Every live object, in creation order.
  std::vector<GameObject*> AllObjects() const;
  // Every live component of a type, in creation order, active or not.
  // The engine keeps a list per type asked for, so a lookup costs what it finds.
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& [c, t] : TypeList(typeid(T), &CastTo<T>))
      if (Usable(c, includeInactive)) out.push_back(static_cast<T*>(t));
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& [c, t] : TypeList(typeid(T), &CastTo<T>))
      if (Usable(c, includeInactive)) return static_cast<T*>(t);
    return nullptr;
  }
  // The first live component registered under a name (its class name), in creation order,
  // on an active object or not.
  Component* FindByTypeName(const std::string& typeName) const;
  // Finds an object by a path of names from a top object ("Canvas/Menu/Play").
  GameObject* FindByPath(const std::string& path) const;

 private:
  friend class GameObject;
  friend class Component;
  // A number of its own for each service type asked for, from 0.
  static size_t NextServiceSlot();
  template <class T>
  static size_t ServiceSlot() {
    static const size_t slot = NextServiceSlot();
    return slot;
  }
  friend void Destroy(GameObject*, float);
  friend void Destroy(Component*, float);

  struct Wait {
    double due;
    std::weak_ptr<Object> owner;
    std::function<void()> fn;
    long seq;
  };
  struct HookEntry {
    int id;
    Hook stage;
    int priority;
    std::function<void()> fn;
  };

  // A component and what it is as the type of a list (null when it is not one).
  using Caster = void* (*)(Component*);
  using Typed = std::pair<Component*, void*>;
  template <class T>
  static void* CastTo(Component* c) {
    return dynamic_cast<T*>(c);
  }
  const std::vector<Typed>& TypeList(std::type_index type, Caster cast) const;
  struct TypeListEntry {
    Caster cast;
    std::vector<Typed> items;
  };

  GameObject* NewObject(const std::string& name);
  void Register(const std::shared_ptr<Component>& c);
  // A component whose Awake runs now waits in the start list until it starts.
  void Awoken(Component* c);
  // A component may have become ready to start (awoken, enabled, or its object active): the
  // next start pass looks at the waiting ones again.
  static void MayStart() {
    if (current_) current_->mayStart_ = true;
  }
  void AddWait(const std::shared_ptr<Object>& owner, float seconds, std::function<void()> fn);
  void MarkDestroy(GameObject* obj);
  void MarkDestroy(Component* c);
  void RunHooks(Hook stage);
  void StartPending();
  static void InsertInOrder(std::vector<Component*>& list, Component* c);
  template <class Call>
  void RunCallback(std::vector<Component*>& list, unsigned kind, Call call);
  void FixedSteps();
  void RunDueWaits();
  void EndOfFrame();
  void DestroyNow(GameObject* obj);
  void DestroyNow(Component* c);
  void ProcessSceneLoad();
  bool Usable(Component* c, bool includeInactive) const;

  static inline Engine* current_ = nullptr;
  EngineOptions options_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<std::shared_ptr<Component>> components_;
  // What a frame walks, each in creation order: started components that may have an Update, a
  // FixedUpdate or a LateUpdate (dropped once the base callback shows they have none), and
  // those awake but not yet started.
  std::vector<Component*> updates_, fixedUpdates_, lateUpdates_, starting_;
  bool mayStart_ = true;
  mutable std::unordered_map<std::type_index, TypeListEntry> typeLists_;
  std::unordered_map<std::string, std::vector<Component*>> byTypeName_;
  // Which type lists a component's own class belongs to, worked out once per class.
  mutable std::unordered_map<std::type_index, std::vector<TypeListEntry*>> listsOfClass_;
  std::vector<Wait> waits_;
  std::vector<HookEntry> hooks_;
  std::vector<std::unique_ptr<EngineService>> services_;
  mutable std::vector<void*> foundServices_;  // by ServiceSlot, the service each type found
  int nextHookId_ = 1;
  long nextOrder_ = 1;
  long nextWaitSeq_ = 1;
  bool destroyPending_ = false;
  // Marked for destruction since the last pass, and what the pass destroyed: a pass costs what
  // goes, not what exists.
  std::vector<GameObject*> doomedObjects_, goneObjects_;
  std::vector<Component*> doomedComponents_, goneComponents_;
  bool quit_ = false;
  std::string activeScene_;
  struct SceneRequest {
    std::string name;
    bool additive;
  };
  std::vector<SceneRequest> sceneRequests_;
  long sceneLoadsRequested_ = 0, sceneLoadsDone_ = 0;
};

}  // namespace velmora
