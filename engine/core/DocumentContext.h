#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Documents.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Record.h"

namespace velmora {

// State of one document build: its top objects and the references to resolve once all exist.
// A template placed in a document may also name that document's objects (a menu's buttons
// naming the scene's masters): a path whose first name is none of the template's own top
// objects is looked up beside the template, then beside each object above it, then among the
// top objects of the document around it. So a template names the objects next to it wherever
// it is placed: at a scene's top, or inside an object that holds a scene's managers.
struct DocumentContext : reflect::ReadContext {
  std::vector<GameObject*> roots;
  std::vector<std::function<void()>> deferred;
  std::vector<std::unique_ptr<DocumentContext>> nested;  // templates placed in this document
  DocumentReport* report = nullptr;
  std::string where;  // the document, for messages
  const DocumentContext* outer = nullptr;
  // A template checked on its own: paths into a document around it can only be checked where
  // it is placed, so they are no error here.
  bool outerPathsUnchecked = false;
  // A template built at run time (a scene's managers): a path that is none of its own objects
  // names an object of the scene already running.
  bool inRunningScene = false;

  bool IsOwnPath(const std::string& path) const {
    std::string first = path.substr(0, path.find('/'));
    for (GameObject* r : roots)
      if (r->name == first) return true;
    return false;
  }
  GameObject* Resolve(const std::string& path) const {
    if (!IsOwnPath(path)) {
      if (!outer) return inRunningScene ? FindInRunningScene(path) : nullptr;
      if (GameObject* o = ResolveAround(path)) return o;
      return outer->Resolve(path);
    }
    std::string first = path.substr(0, path.find('/'));
    for (GameObject* r : roots) {
      if (r->name != first) continue;
      if (first.size() == path.size()) return r;
      if (Transform* t = r->transform()->Find(path.substr(first.size() + 1))) return t->gameObject();
    }
    return nullptr;
  }
  // The path among the objects around where this template is placed (resolved once the whole
  // tree is built, so the placement is known).
  GameObject* ResolveAround(const std::string& path) const {
    if (roots.empty()) return nullptr;
    for (Transform* t = roots[0]->transform()->parent(); t; t = t->parent())
      if (Transform* found = t->Find(path)) return found->gameObject();
    return nullptr;
  }
  // Whether the path's first name is an object this document can see.
  bool Sees(const std::string& path) const {
    if (IsOwnPath(path)) return true;
    if (!outer) return false;
    return ResolveAround(path.substr(0, path.find('/'))) || outer->Sees(path);
  }
  // An unresolved path that counts as a mistake of this document.
  void Unresolved(const std::string& path) const {
    if (outerPathsUnchecked && !Sees(path)) return;
    Error("unresolved reference \"" + path + "\"");
  }
  static GameObject* FindInRunningScene(const std::string& path);
  void Error(const std::string& e) const;
  void Problem(const std::string& field, const std::string& what) override;
};

}  // namespace velmora

namespace velmora::reflect {

// How every reference field is written and read: as the path of its object, null for none.
void WriteRefPath(GameObject* o, Json& out);
// Null clears the reference at once (bind(nullptr)); a path is bound once the whole document
// has been built, and reported when bind finds nothing there.
bool ReadRefPath(const Json& j, ReadContext* ctx, std::function<bool(GameObject*)> bind);

// A reference field reads a path and is resolved when the whole document has been built.
template <class T>
struct Codec<Ref<T>> {
  static void Write(const Ref<T>& r, Json& out) {
    T* p = r.get();
    if constexpr (std::is_base_of_v<GameObject, T>) WriteRefPath(p, out);
    else WriteRefPath(p ? p->gameObject() : nullptr, out);
  }
  static bool Read(const Json& j, Ref<T>& r, ReadContext* ctx) {
    return ReadRefPath(j, ctx, [&r](GameObject* o) {
      if constexpr (std::is_base_of_v<GameObject, T>) {
        r = o;
      } else {
        T* c = o ? o->GetComponent<T>() : nullptr;
        r = c;
      }
      return static_cast<bool>(r);
    });
  }
};

template <>
struct Codec<TemplateRef> {
  static void Write(const TemplateRef& t, Json& out);
  static bool Read(const Json& j, TemplateRef& t, ReadContext* ctx);
};

}  // namespace velmora::reflect
