/*
 * Turns input events into selection changes and handler calls. The current system's Update feeds
 * the frame's events to Process, which routes them to pointer steps, scrolling, navigation or
 * submit. Each pointer step raycasts for the topmost object and searches upwards from it for
 * whoever handles the event. The Pointer entry, kept per mouse or finger, carries the targets
 * chosen at the press through to the release.
 */
#include "engine/ui/EventSystem.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/platform/InputEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace velmora {

VELMORA_COMPONENT(EventSystem);

namespace {

// The mouse's key in pointers_, beside the touch finger ids.
constexpr int64_t kMouse = -1;

template <class H>
std::vector<H*> HandlersOn(GameObject* o) {
  // Gathered before any handler is called, so a handler that adds a component does not disturb the
  // loop over the list.
  std::vector<H*> out;
  for (auto& c : o->components())
    if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled() && !c->IsDestroyPending()) out.push_back(h);
  return out;
}

// The first object from obj upwards that has a handler of that kind.
template <class H>
GameObject* HandlerObject(GameObject* obj) {
  for (Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent())
    if (!HandlersOn<H>(t->gameObject()).empty()) return t->gameObject();
  return nullptr;
}

// The test is for active and enabled, not interactable, so a control that cannot be used is still
// found and selected; callers check IsInteractable before they submit.
GameObject* SelectableObject(GameObject* obj) {
  for (Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent())
    for (Selectable* s : t->gameObject()->GetComponents<Selectable>())
      if (s->isActiveAndEnabled()) return t->gameObject();
  return nullptr;
}

Selectable* SelectableOn(GameObject* obj) {
  if (!obj) return nullptr;
  for (Selectable* s : obj->GetComponents<Selectable>())
    if (s->isActiveAndEnabled()) return s;
  return nullptr;
}

float ScaleOf(GameObject* obj) {
  Canvas* c = obj ? obj->GetComponentInParent<Canvas>() : nullptr;
  return c ? c->scaleFactor() : 1.0f;
}

// Handlers get canvas units: at scale 2 a pixel position of 200 arrives as 100. An object outside
// a canvas gets plain pixels.
PointerEventData DataFor(GameObject* obj, glm::vec2 screen, glm::vec2 screenDelta, glm::vec2 pressScreen) {
  float s = ScaleOf(obj);
  return {screen / s, screenDelta / s, pressScreen / s};
}

bool CatchesRays(GameObject* o, glm::vec2 canvasPoint) {
  bool target = false;
  for (Image* i : o->GetComponents<Image>()) target |= i->enabled() && i->raycastTarget;
  for (Text* t : o->GetComponents<Text>()) target |= t->enabled() && t->raycastTarget;
  if (!target) return false;
  RectTransform* r = o->GetComponent<RectTransform>();
  return r && r->CanvasRect().Contains(canvasPoint) && Mask::Visible(o, canvasPoint) && CanvasGroup::ReceivesInput(o);
}

// Visits parents before children and siblings in order, so a later hit overwrites an earlier one
// and the last is on top. An inactive object ends its whole branch.
void Walk(GameObject* o, glm::vec2 canvasPoint, GameObject*& top) {
  if (!o->activeInHierarchy()) return;
  if (CatchesRays(o, canvasPoint)) top = o;
  for (Transform* c : o->transform()->children()) Walk(c->gameObject(), canvasPoint, top);
}

}  // namespace

// The first system to wake becomes current; another one does nothing in Update while that lasts.
void EventSystem::Awake() {
  if (!current) current = this;
}

// A selection made before Start is kept.
void EventSystem::Start() {
  if (!selected_ && firstSelectedGameObject) selected_ = firstSelectedGameObject;
}

void EventSystem::Update() {
  if (current.get() != this) return;
  for (const InputEvent& e : InputEvents::Current()) Process(e);
}

GameObject* EventSystem::Raycast(glm::vec2 screenPoint) {
  std::vector<Canvas*> canvases;
  // Canvases nested in another are left out, because Walk reaches them through the outer one.
  for (Canvas* c : Engine::current()->FindAll<Canvas>())
    if (Transform* up = c->transform()->parent(); c->isActiveAndEnabled() && !(up && up->gameObject()->GetComponentInParent<Canvas>()))
      canvases.push_back(c);
  // Lowest order first, so a canvas with a higher sortingOrder overwrites the hit; equal orders
  // keep the order they were found in.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  GameObject* top = nullptr;
  for (Canvas* c : canvases) Walk(c->gameObject(), c->ScreenToCanvas(screenPoint), top);
  return top;
}

void EventSystem::Process(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    // The position is remembered because wheel events are aimed at the last mouse position.
    case T::MouseMove: mouse_ = e.position; PointerMove(kMouse, e.position); break;
    case T::MouseDown: if (e.button == 1) PointerDown(kMouse, e.position); break;
    case T::MouseUp: if (e.button == 1) PointerUp(kMouse, e.position); break;
    case T::MouseWheel: Scroll(mouse_, e.delta); break;
    case T::TouchDown: PointerDown(e.fingerId, e.position); break;
    case T::TouchMove: PointerMove(e.fingerId, e.position); break;
    case T::TouchUp: PointerUp(e.fingerId, e.position); break;
    case T::KeyDown:
      switch (e.key) {
        case SDLK_LEFT: Navigate(MoveDirection::Left); break;
        case SDLK_RIGHT: Navigate(MoveDirection::Right); break;
        case SDLK_UP: Navigate(MoveDirection::Up); break;
        case SDLK_DOWN: Navigate(MoveDirection::Down); break;
        // A held arrow key keeps moving the selection, but a held submit key counts once.
        case SDLK_RETURN: case SDLK_KP_ENTER: case SDLK_SPACE: if (!e.repeat) Submit(); break;
        default: break;
      }
      break;
    default: break;
  }
}

void EventSystem::PointerDown(int64_t id, glm::vec2 screen) {
  Pointer& p = pointers_[id];
  GameObject* hit = Raycast(screen);
  // A touch may press with no move before it, so hover is updated first and enter comes before
  // down.
  Hover(p, hit, screen);
  p.down = true;
  p.dragging = false;
  p.pressScreen = p.lastScreen = screen;
  // The three targets are searched for separately, as each may be a different ancestor: a press on
  // a button in a scroll view can click the button and drag the view.
  p.clickable = SelectableObject(hit);
  p.pressed = HandlerObject<PointerHandler>(hit);
  p.dragTarget = HandlerObject<DragHandler>(hit);
  selected_ = p.clickable;
  if (GameObject* o = p.pressed.get())
    for (PointerHandler* h : HandlersOn<PointerHandler>(o)) h->OnPointerDown(DataFor(o, screen, {}, screen));
}

void EventSystem::PointerMove(int64_t id, glm::vec2 screen) {
  Pointer& p = pointers_[id];
  glm::vec2 delta = screen - p.lastScreen;
  p.lastScreen = screen;
  Hover(p, Raycast(screen), screen);
  if (!p.down) return;
  GameObject* drag = p.dragTarget.get();
  // Measured from the press point, not the last position, so slow movement adds up: an offset of
  // (6, 8) has length 10 and starts the drag.
  if (!p.dragging && drag && glm::length(screen - p.pressScreen) >= kDragThreshold) {
    p.dragging = true;
    for (DragHandler* h : HandlersOn<DragHandler>(drag)) h->OnBeginDrag(DataFor(drag, screen, delta, p.pressScreen));
    // The drag takes over the press: another pressed object gets its up now and is cleared, so the
    // release does not send a second one.
    if (GameObject* pressed = p.pressed.get(); pressed && pressed != drag) {
      for (PointerHandler* h : HandlersOn<PointerHandler>(pressed)) h->OnPointerUp(DataFor(pressed, screen, {}, p.pressScreen));
      p.pressed = nullptr;
    }
    // An object that is both drag target and clickable keeps its click.
    if (p.clickable.get() != drag) p.clickable = nullptr;
  }
  // The move that begins the drag also sends OnDrag, with the same delta.
  if (p.dragging && drag)
    for (DragHandler* h : HandlersOn<DragHandler>(drag)) h->OnDrag(DataFor(drag, screen, delta, p.pressScreen));
}

void EventSystem::PointerUp(int64_t id, glm::vec2 screen) {
  Pointer& p = pointers_[id];
  GameObject* hit = Raycast(screen);
  // The order is up, end of drag, then click; the targets are cleared last because each step reads
  // them.
  if (GameObject* o = p.pressed.get())
    for (PointerHandler* h : HandlersOn<PointerHandler>(o)) h->OnPointerUp(DataFor(o, screen, {}, p.pressScreen));
  if (p.dragging)
    if (GameObject* d = p.dragTarget.get())
      for (DragHandler* h : HandlersOn<DragHandler>(d)) h->OnEndDrag(DataFor(d, screen, {}, p.pressScreen));
  GameObject* clicked = p.clickable.get();
  // Compared at the selectable, not the hit object, so a press on a button's label and a release
  // on its image still click.
  if (clicked && SelectableObject(hit) == clicked)
    if (Selectable* s = SelectableOn(clicked); s && s->IsInteractable()) s->OnSubmit();
  p.down = p.dragging = false;
  p.pressed = p.clickable = p.dragTarget = nullptr;
  // A lifted finger no longer hovers, so it sends its exits before its entry is erased; p refers
  // into the map and must not be used after that. The mouse keeps its entry and hover.
  if (id != kMouse) {
    Hover(p, nullptr, screen);
    pointers_.erase(id);
  }
}

// The chain is the hit object and its ancestors. Moving between two children of one panel exits
// the first and enters the second, while the panel hears nothing.
void EventSystem::Hover(Pointer& p, GameObject* hit, glm::vec2 screen) {
  std::vector<Ref<GameObject>> chain;
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) chain.emplace_back(t->gameObject());
  auto contains = [](const std::vector<Ref<GameObject>>& v, GameObject* o) {
    return std::any_of(v.begin(), v.end(), [&](const Ref<GameObject>& r) { return r.get() == o; });
  };
  for (const Ref<GameObject>& old : p.hovered)
    if (GameObject* o = old.get(); o && !contains(chain, o))
      for (PointerHandler* h : HandlersOn<PointerHandler>(o)) h->OnPointerExit(DataFor(o, screen, {}, screen));
  for (const Ref<GameObject>& now : chain)
    if (GameObject* o = now.get(); o && !contains(p.hovered, o))
      for (PointerHandler* h : HandlersOn<PointerHandler>(o)) h->OnPointerEnter(DataFor(o, screen, {}, screen));
  // Stored after both loops, since they compare with the old chain.
  p.hovered = std::move(chain);
}

// The delta is passed on as received, not scaled to canvas units.
void EventSystem::Scroll(glm::vec2 screen, glm::vec2 delta) {
  if (GameObject* o = HandlerObject<DragHandler>(Raycast(screen)))
    for (DragHandler* h : HandlersOn<DragHandler>(o)) h->OnScroll(delta);
}

void EventSystem::Submit() {
  if (Selectable* s = SelectableOn(selected_.get()); s && s->IsInteractable()) s->OnSubmit();
}

void EventSystem::Navigate(MoveDirection d) {
  Selectable* from = SelectableOn(selected_.get());
  // True means the control used the move itself, so the selection stays.
  if (from && from->OnMove(d)) return;
  std::vector<Selectable*> all;
  for (Selectable* s : Engine::current()->FindAll<Selectable>())
    if (s->IsInteractable() && s->gameObject()->GetComponent<RectTransform>()) all.push_back(s);
  // With no active control selected, the move only picks a starting one and ignores the direction.
  if (!from) {
    GameObject* first = firstSelectedGameObject ? firstSelectedGameObject.get() : (all.empty() ? nullptr : all[0]->gameObject());
    selected_ = first;
    return;
  }
  RectTransform* fr = from->gameObject()->GetComponent<RectTransform>();
  if (!fr) return;
  const glm::vec2 dir = d == MoveDirection::Left ? glm::vec2(-1, 0) : d == MoveDirection::Right ? glm::vec2(1, 0)
                        : d == MoveDirection::Up ? glm::vec2(0, 1) : glm::vec2(0, -1);
  const glm::vec2 origin = fr->CanvasRect().center();
  Selectable* best = nullptr;
  float bestScore = 0.0f;
  for (Selectable* s : all) {
    if (s == from) continue;
    glm::vec2 v = s->gameObject()->GetComponent<RectTransform>()->CanvasRect().center() - origin;
    float along = glm::dot(dir, v);
    // Only centres ahead in the direction count; this also keeps a zero distance out of the
    // division below.
    if (along <= 0.0f) continue;
    // Near and well aligned scores high: moving right, an offset of (100, 0) gives 100/10000 =
    // 0.01 and (100, 100) gives 100/20000 = 0.005.
    float score = along / glm::dot(v, v);
    if (score > bestScore) {
      bestScore = score;
      best = s;
    }
  }
  if (best) selected_ = best->gameObject();
}

}  // namespace velmora
