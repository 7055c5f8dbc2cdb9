/*
 * Runs the game's frame loop and owns its objects, components, services, hooks and timed waits.
 * Step advances the clocks, then runs hooks, fixed steps, starts, updates and waits in a fixed
 * order, and ends with destruction and scene loads. A component enters through Register, waits in
 * starting_ after Awoken, and moves to the frame lists when StartPending starts it. MarkDestroy
 * only flags and queues; EndOfFrame runs the last callbacks and then clears every list of what
 * went. The order_ counter, shared by objects and components, keeps these walks in creation order.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace velmora {

Engine::Engine(EngineOptions options) : options_(options) {
  if (current_) Log::Error("a second engine was created while one runs");
  // The new engine takes over as current even when another still runs, and the clock and random
  // state reset below are shared by both.
  current_ = this;
  Time::Reset();
  Random::InitState(options_.seed);
}

// Objects go first, while their OnDisable and OnDestroy can still reach the services; services
// then go in the reverse of the order they were made.
Engine::~Engine() {
  for (auto& o : objects_)
    if (!o->destroyPending_) MarkDestroy(o.get());
  while (destroyPending_) EndOfFrame();
  // A service going may ask for the others: none it finds may be one already gone.
  while (!services_.empty()) {
    foundServices_.clear();
    services_.pop_back();
  }
  foundServices_.clear();
  waits_.clear();
  hooks_.clear();
  if (current_ == this) current_ = nullptr;
}

// The counter is shared by all engines, as a type keeps its slot for the whole process. An
// engine's foundServices_ can therefore have null gaps for types it has not found.
size_t Engine::NextServiceSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

int Engine::AddHook(Hook stage, std::function<void()> fn, int priority) {
  HookEntry e{nextHookId_++, stage, priority, std::move(fn)};
  // Goes before the first hook of its stage with a lower priority, so equal priorities run in the
  // order added: 5 lands between 10 and 0. Hooks of other stages may lie in between, which
  // RunHooks filters out.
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
  // A hook removed by an earlier one still runs in this pass, and one added now waits until its
  // stage runs again.
  for (auto& h : copy) h.fn();
}

GameObject* Engine::NewObject(const std::string& name) {
  auto o = std::shared_ptr<GameObject>(new GameObject());
  o->name = name;
  o->order_ = nextOrder_++;
  objects_.push_back(o);
  return o.get();
}

// Needs a fully constructed component with its typeName_ set, since both its name and its dynamic
// class decide which lists it joins.
void Engine::Register(const std::shared_ptr<Component>& c) {
  c->order_ = nextOrder_++;
  components_.push_back(c);
  Component* raw = c.get();
  byTypeName_[raw->typeName_].push_back(raw);
  auto [lists, fresh] = listsOfClass_.try_emplace(typeid(*raw));
  // The first component of a class is tried against each type list and the matches are remembered;
  // later ones of that class go straight to them. The kept pointers stay good because
  // unordered_map does not move its elements when it grows.
  if (fresh)
    for (auto& [type, list] : typeLists_)
      if (list.cast(raw)) lists->second.push_back(&list);
  for (TypeListEntry* list : lists->second) list->items.push_back({raw, list->cast(raw)});
}

// Components can start in another order than they were created, so appending would not do: order 5
// goes between 3 and 8.
void Engine::InsertInOrder(std::vector<Component*>& list, Component* c) {
  auto earlier = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
  list.insert(std::upper_bound(list.begin(), list.end(), c, earlier), c);
}

void Engine::Awoken(Component* c) {
  InsertInOrder(starting_, c);
  mayStart_ = true;
}

const std::vector<Engine::Typed>& Engine::TypeList(std::type_index type, Caster cast) const {
  auto [it, fresh] = typeLists_.try_emplace(type, TypeListEntry{cast, {}});
  // The first request for a type gathers the components that exist already; from then on Register
  // adds new ones.
  if (fresh) {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (void* t = cast(c.get())) it->second.items.push_back({c.get(), t});
    // Classes seen so far learn of the new list when next met.
    listsOfClass_.clear();
  }
  return it->second.items;
}

void Engine::AddWait(const std::shared_ptr<Object>& owner, float seconds, std::function<void()> fn) {
  // Counted in scaled game time, so a time scale of 0 holds waits back. Negative seconds count as
  // 0.
  waits_.push_back(Wait{Time::time_ + std::max(0.0f, seconds), owner, std::move(fn), nextWaitSeq_++});
}

bool Engine::Usable(Component* c, bool includeInactive) const {
  if (c->IsDestroyPending() || c->IsDestroyedRef()) return false;
  return includeInactive || c->isActiveAndEnabled();
}

void Engine::StartPending() {
  // A Start may wake components: later ones start in this pass, earlier ones in the next, as
  // a walk in creation order meets them. Most waiting components sit on objects kept inactive:
  // the walk is skipped until something could let one start.
  if (!mayStart_) return;
  // Cleared before the walk, so that a Start which wakes or enables something can set it again for
  // the next pass.
  mayStart_ = false;
  bool any = false;
  for (size_t i = 0; i < starting_.size(); ++i) {
    Component* c = starting_[i];
    // A component awoken by a Start can be inserted before this position and shift the current one
    // to the next index; started_ keeps it from starting twice.
    if (!c->started_ && !c->destroyPending_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      any = true;
      // The frame lists hold only started components: the many that never start (on objects
      // kept inactive) cost a frame nothing.
      if (c->frameCallbacks_ & Component::kUpdate) InsertInOrder(updates_, c);
      if (c->frameCallbacks_ & Component::kFixedUpdate) InsertInOrder(fixedUpdates_, c);
      if (c->frameCallbacks_ & Component::kLateUpdate) InsertInOrder(lateUpdates_, c);
      c->Start();
    }
  }
  // Removed after the walk, since erasing inside it would shift entries under the index.
  if (any) std::erase_if(starting_, [](Component* c) { return c->started_; });
}

// Calls one kind of frame callback on a list. A component whose kind bit goes off during its call
// is dropped after the walk, so it costs later frames nothing.
template <class Call>
void Engine::RunCallback(std::vector<Component*>& list, unsigned kind, Call call) {
  bool lacking = false;
  // Checking a component is mostly waiting for it and its object to come from memory: they are
  // asked for a few ahead, the component first, then its object.
  constexpr size_t kAhead = 4;
  for (size_t i = 0; i < list.size(); ++i) {
    // At i = 0 this asks for component 8; at i = 4 its owner_ can then be read without a stall to
    // ask for the object.
    if (i + 2 * kAhead < list.size()) __builtin_prefetch(list[i + 2 * kAhead]);
    if (i + kAhead < list.size()) __builtin_prefetch(list[i + kAhead]->owner_);
    Component* c = list[i];
    if (!(c->frameCallbacks_ & kind)) {
      lacking = true;
      continue;
    }
    // Checked right before each call, so a component disabled or marked for destruction by an
    // earlier one in this pass is skipped.
    if (!c->destroyPending_ && c->enabled_ && c->owner_->activeInHierarchy()) {
      call(c);
      lacking = lacking || !(c->frameCallbacks_ & kind);
    }
  }
  if (lacking) std::erase_if(list, [kind](Component* c) { return !(c->frameCallbacks_ & kind); });
}

void Engine::FixedSteps() {
  int steps = 0;
  // With a step of 0.02, a clock going from 0 to 0.05 runs two steps and leaves fixedTime_ at
  // 0.04; the remaining 0.01 counts towards the next frame. The small tolerance keeps rounding
  // from putting off a step that is just due.
  while (Time::fixedDeltaTime_ > 0.0f && Time::fixedTime_ + Time::fixedDeltaTime_ <= Time::time_ + 1e-6 &&
         steps < 50) {
    Time::inFixed_ = true;
    StartPending();
    RunCallback(fixedUpdates_, Component::kFixedUpdate, [](Component* c) { c->FixedUpdate(); });
    RunHooks(Hook::FixedStep);
    Time::fixedTime_ += Time::fixedDeltaTime_;
    Time::inFixed_ = false;
    ++steps;
  }
  // After a long stall the fixed clock catches up instead of running a burst.
  if (steps == 50) Time::fixedTime_ = Time::time_;
}

void Engine::RunDueWaits() {
  // Due waits are taken out before any runs, so their functions can add waits freely. One added
  // here, even with 0 seconds, runs in a later frame.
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
  // By due time, then by order of asking: waits due at 1.0 (seq 4), 0.9 (seq 7) and 1.0 (seq 2)
  // run as 7, 2, 4.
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
  // Only game time is clamped and scaled; unscaled time takes the full dt. At a time scale of 0,
  // Update and LateUpdate still run, with a delta of 0.
  float clamped = std::min(dt, Time::kMaximumDeltaTime);
  Time::unscaledDeltaTime_ = dt;
  Time::unscaledTime_ += dt;
  Time::deltaTime_ = clamped * Time::timeScale_;
  Time::time_ += Time::deltaTime_;
  ++Time::frameCount_;

  RunHooks(Hook::FrameStart);
  FixedSteps();
  // Again after the fixed steps, as a frame may have had none, or they may have woken components
  // that should start before their first Update.
  StartPending();
  RunCallback(updates_, Component::kUpdate, [](Component* c) { c->Update(); });
  RunDueWaits();
  RunCallback(lateUpdates_, Component::kLateUpdate, [](Component* c) { c->LateUpdate(); });
  RunHooks(Hook::Late);
  EndOfFrame();
  ProcessSceneLoad();
  RunHooks(Hook::EndOfFrame);
}

void Engine::RunFor(double seconds, float frameDt) {
  // The small slack saves an extra frame when the summed steps fall just short through rounding.
  // frameDt must be above 0, or the clock stands still and only a quit ends the loop.
  const double end = Time::unscaledTime_ + seconds - 1e-7;
  while (Time::unscaledTime_ < end && !quit_) Step(frameDt);
}

// Marks the whole subtree and its components at once, so lookups skip them from now on, while
// their callbacks wait for EndOfFrame. The early return keeps each from being queued twice.
void Engine::MarkDestroy(GameObject* obj) {
  if (!obj || obj->destroyPending_) return;
  obj->destroyPending_ = true;
  destroyPending_ = true;
  doomedObjects_.push_back(obj);
  for (Transform* c : obj->transform_.children()) MarkDestroy(c->gameObject());
  for (auto& c : obj->components_) MarkDestroy(c.get());
}

void Engine::MarkDestroy(Component* c) {
  if (!c || c->destroyPending_) return;
  c->destroyPending_ = true;
  destroyPending_ = true;
  doomedComponents_.push_back(c);
  if (c->owner_) c->owner_->ComponentsChanged();
}

void Engine::DestroyNow(Component* c) {
  if (c->destroyed_) return;
  if (c->callbacksOn_) {
    // Cleared before the call, so that OnDisable cannot be run a second time from within it.
    c->callbacksOn_ = false;
    c->OnDisable();
  }
  // A component that never woke gets no OnDestroy.
  if (c->awoken_) c->OnDestroy();
  c->destroyed_ = true;
  goneComponents_.push_back(c);
}

void Engine::DestroyNow(GameObject* obj) {
  if (obj->destroyed_) return;
  // Children first, as they go down with their parent.
  auto children = obj->transform_.children();
  for (Transform* t : children) DestroyNow(t->gameObject());
  for (auto& c : obj->components_) DestroyNow(c.get());
  obj->destroyed_ = true;
  goneObjects_.push_back(obj);
  obj->transform_.SetParent(nullptr, false);
}

void Engine::EndOfFrame() {
  // OnDisable and OnDestroy may mark more for destruction, which sets the flag again and calls for
  // another round.
  while (destroyPending_) {
    destroyPending_ = false;
    // Those marked and not destroyed yet, in creation order, as the pass destroys them.
    auto inOrder = [](auto& marked) {
      // Moved out first, so that marks made by the callbacks land in an empty list for the next
      // round.
      auto out = std::move(marked);
      marked.clear();
      std::erase_if(out, [](const auto* x) { return x->destroyed_; });
      std::sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->order_ < b->order_; });
      return out;
    };
    const std::vector<Component*> comps = inOrder(doomedComponents_);
    const std::vector<GameObject*> objs = inOrder(doomedObjects_);
    for (Component* c : comps) DestroyNow(c);
    for (GameObject* o : objs) DestroyNow(o);
    // Looked up by address, so that the lists are walked without visiting what they point to.
    std::vector<const Object*> gone(goneComponents_.begin(), goneComponents_.end());
    gone.insert(gone.end(), goneObjects_.begin(), goneObjects_.end());
    std::sort(gone.begin(), gone.end());
    auto isGone = [&](const Object* x) { return std::binary_search(gone.begin(), gone.end(), x); };
    // Destroyed objects and those that only lost a component both have to drop their pointers.
    std::vector<GameObject*> owners(goneObjects_);
    for (Component* c : goneComponents_)
      if (c->owner_) owners.push_back(c->owner_);
    std::sort(owners.begin(), owners.end(), [](const GameObject* a, const GameObject* b) { return a->order_ < b->order_; });
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    for (GameObject* o : owners)
      if (std::erase_if(o->components_, [&](auto& c) { return isGone(c.get()); })) o->ComponentsChanged();
    for (auto* list : {&updates_, &fixedUpdates_, &lateUpdates_, &starting_}) std::erase_if(*list, isGone);
    for (auto& [type, list] : typeLists_) std::erase_if(list.items, [&](const Typed& t) { return isGone(t.first); });
    std::vector<std::vector<Component*>*> named;
    // Gathers each name's list once, so that it is swept once however many of its components went.
    for (Component* c : goneComponents_)
      if (auto* list = &byTypeName_[c->typeName_]; std::find(named.begin(), named.end(), list) == named.end())
        named.push_back(list);
    for (auto* list : named) std::erase_if(*list, isGone);
    // Marked again while this pass ran but destroyed with an object since: not for the next pass.
    std::erase_if(doomedComponents_, isGone);
    std::erase_if(doomedObjects_, isGone);
    goneComponents_.clear();
    goneObjects_.clear();
    // The engine's owning lists come last, after the raw pointers to these components and objects
    // are out of the other lists.
    std::erase_if(components_, [&](auto& c) { return isGone(c.get()); });
    std::erase_if(objects_, [&](auto& o) { return isGone(o.get()); });
  }
}

void Engine::LoadScene(const std::string& name, bool additive) {
  sceneRequests_.push_back({name, additive});
  ++sceneLoadsRequested_;
}

void Engine::ProcessSceneLoad() {
  // Taken out first: a scene asked for while one is being built waits for the next frame's call.
  auto requests = std::move(sceneRequests_);
  sceneRequests_.clear();
  for (auto& r : requests) {
    if (!Documents::SceneExists(r.name)) {
      Log::Error("scene \"", r.name, "\" not found");
      ++sceneLoadsDone_;
      continue;
    }
    if (!r.additive) {
      // Only top objects are looked at, as marking takes their children along; persistent_
      // therefore counts only on a top object.
      for (auto& o : objects_)
        if (!o->transform_.parent() && !o->persistent_) MarkDestroy(o.get());
      // The old scene is destroyed before the new one is built, so the new objects' callbacks do
      // not find it. The name is set before building for the same reason.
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

Component* Engine::FindByTypeName(const std::string& typeName) const {
  auto named = byTypeName_.find(typeName);
  if (named != byTypeName_.end())
    for (Component* c : named->second)
      if (!c->destroyPending_) return c;
  return nullptr;
}

// "Canvas/Menu/Play" splits into "Canvas" and "Menu/Play"; a path without a slash matches the top
// object itself. When several top objects share the name, the next is tried if the rest of the
// path is not found below the first.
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
