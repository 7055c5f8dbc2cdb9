#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace velmora {

Engine::Engine(EngineOptions options) : options_(options) {
  if (current_) Log::Error("a second engine was created while one runs");
  current_ = this;
  Time::Reset();
  Random::InitState(options_.seed);
}

Engine::~Engine() {
  for (auto& o : objects_)
    if (!o->destroyPending_) MarkDestroy(o.get());
  while (destroyPending_) EndOfFrame();
  while (!services_.empty()) services_.pop_back();
  waits_.clear();
  hooks_.clear();
  if (current_ == this) current_ = nullptr;
}

int Engine::AddHook(Hook stage, std::function<void()> fn, int priority) {
  HookEntry e{nextHookId_++, stage, priority, std::move(fn)};
  auto pos = std::find_if(hooks_.begin(), hooks_.end(),
                          [&](const HookEntry& h) { return h.stage == stage && h.priority < priority; });
  hooks_.insert(pos, std::move(e));
  return e.id;
}

void Engine::RemoveHook(int id) {
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](const HookEntry& h) { return h.id == id; }),
               hooks_.end());
}

void Engine::RunHooks(Hook stage) {
  // Copied: a hook may add or remove hooks.
  std::vector<HookEntry> copy;
  for (auto& h : hooks_)
    if (h.stage == stage) copy.push_back(h);
  for (auto& h : copy) h.fn();
}

GameObject* Engine::NewObject(const std::string& name) {
  auto o = std::shared_ptr<GameObject>(new GameObject());
  o->name = name;
  o->order_ = nextOrder_++;
  objects_.push_back(o);
  return o.get();
}

void Engine::Register(const std::shared_ptr<Component>& c) {
  c->order_ = nextOrder_++;
  components_.push_back(c);
}

void Engine::AddWait(const std::shared_ptr<Object>& owner, float seconds, std::function<void()> fn) {
  waits_.push_back(Wait{Time::time_ + std::max(0.0f, seconds), owner, std::move(fn), nextWaitSeq_++});
}

bool Engine::Usable(Component* c, bool includeInactive) const {
  if (c->IsDestroyPending() || c->IsDestroyedRef()) return false;
  return includeInactive || c->isActiveAndEnabled();
}

void Engine::StartPending() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->started_ && c->awoken_ && !c->destroyPending_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      c->Start();
    }
  }
}

void Engine::FixedSteps() {
  int steps = 0;
  while (Time::fixedDeltaTime_ > 0.0f && Time::fixedTime_ + Time::fixedDeltaTime_ <= Time::time_ + 1e-6 &&
         steps < 50) {
    Time::inFixed_ = true;
    StartPending();
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->started_ && !c->destroyPending_ && c->isActiveAndEnabled()) c->FixedUpdate();
    }
    RunHooks(Hook::FixedStep);
    Time::fixedTime_ += Time::fixedDeltaTime_;
    Time::inFixed_ = false;
    ++steps;
  }
  // After a long stall the fixed clock catches up instead of running a burst.
  if (steps == 50) Time::fixedTime_ = Time::time_;
}

void Engine::RunDueWaits() {
  std::vector<Wait> due;
  auto isDue = [&](const Wait& w) { return w.due <= Time::time_ + 1e-9; };
  for (auto it = waits_.begin(); it != waits_.end();) {
    if (isDue(*it)) {
      due.push_back(std::move(*it));
      it = waits_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Wait& a, const Wait& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (auto& w : due) {
    // An owner destroyed earlier in this frame is gone already for its waits.
    auto owner = w.owner.lock();
    if (!owner || owner->IsDestroyedRef() || owner->IsDestroyPending()) continue;
    w.fn();
  }
}

void Engine::Step(float dt) {
  if (dt < 0) dt = 0;
  float clamped = std::min(dt, Time::kMaximumDeltaTime);
  Time::unscaledDeltaTime_ = dt;
  Time::unscaledTime_ += dt;
  Time::deltaTime_ = clamped * Time::timeScale_;
  Time::time_ += Time::deltaTime_;
  ++Time::frameCount_;

  RunHooks(Hook::FrameStart);
  FixedSteps();
  StartPending();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->started_ && !c->destroyPending_ && c->isActiveAndEnabled()) c->Update();
  }
  RunDueWaits();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->started_ && !c->destroyPending_ && c->isActiveAndEnabled()) c->LateUpdate();
  }
  RunHooks(Hook::Late);
  EndOfFrame();
  ProcessSceneLoad();
  RunHooks(Hook::EndOfFrame);
}

void Engine::RunFor(double seconds, float frameDt) {
  const double end = Time::unscaledTime_ + seconds - 1e-7;
  while (Time::unscaledTime_ < end && !quit_) Step(frameDt);
}

void Engine::MarkDestroy(GameObject* obj) {
  if (!obj || obj->destroyPending_) return;
  obj->destroyPending_ = true;
  destroyPending_ = true;
  for (Transform* c : obj->transform_.children()) MarkDestroy(c->gameObject());
  for (auto& c : obj->components_) MarkDestroy(c.get());
}

void Engine::MarkDestroy(Component* c) {
  if (!c || c->destroyPending_) return;
  c->destroyPending_ = true;
  destroyPending_ = true;
}

void Engine::DestroyNow(Component* c) {
  if (c->destroyed_) return;
  if (c->callbacksOn_) {
    c->callbacksOn_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  c->destroyed_ = true;
}

void Engine::DestroyNow(GameObject* obj) {
  if (obj->destroyed_) return;
  // Children first, as they go down with their parent.
  auto children = obj->transform_.children();
  for (Transform* t : children) DestroyNow(t->gameObject());
  for (auto& c : obj->components_) DestroyNow(c.get());
  obj->destroyed_ = true;
  obj->transform_.SetParent(nullptr, false);
}

void Engine::EndOfFrame() {
  while (destroyPending_) {
    destroyPending_ = false;
    std::vector<std::shared_ptr<GameObject>> objs;
    for (auto& o : objects_)
      if (o->destroyPending_ && !o->destroyed_) objs.push_back(o);
    std::vector<std::shared_ptr<Component>> comps;
    for (auto& c : components_)
      if (c->destroyPending_ && !c->destroyed_) comps.push_back(c);
    for (auto& c : comps) DestroyNow(c.get());
    for (auto& o : objs) DestroyNow(o.get());
    for (auto& o : objects_) {
      auto& cs = o->components_;
      cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return c->destroyed_; }), cs.end());
    }
    components_.erase(std::remove_if(components_.begin(), components_.end(), [](auto& c) { return c->destroyed_; }),
                      components_.end());
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed_; }),
                   objects_.end());
  }
}

void Engine::LoadScene(const std::string& name, bool additive) {
  sceneRequests_.push_back({name, additive});
  ++sceneLoadsRequested_;
}

void Engine::ProcessSceneLoad() {
  auto requests = std::move(sceneRequests_);
  sceneRequests_.clear();
  for (auto& r : requests) {
    if (!Documents::SceneExists(r.name)) {
      Log::Error("scene \"", r.name, "\" not found");
      ++sceneLoadsDone_;
      continue;
    }
    if (!r.additive) {
      for (auto& o : objects_)
        if (!o->transform_.parent() && !o->persistent_) MarkDestroy(o.get());
      EndOfFrame();
      activeScene_ = r.name;
    }
    Documents::BuildScene(r.name);
    ++sceneLoadsDone_;
  }
}

std::vector<GameObject*> Engine::RootObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->transform_.parent() && !o->destroyPending_) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> Engine::AllObjects() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->destroyPending_) out.push_back(o.get());
  return out;
}

GameObject* Engine::FindByPath(const std::string& path) const {
  std::string first = path.substr(0, path.find('/'));
  for (auto& o : objects_) {
    if (o->transform_.parent() || o->destroyPending_ || o->name != first) continue;
    if (first.size() == path.size()) return o.get();
    if (Transform* t = o->transform_.Find(path.substr(first.size() + 1))) return t->gameObject();
  }
  return nullptr;
}

}  // namespace velmora
