/*
 * Turns JSON documents into trees of game objects. LoadDocument parses a document once and caches
 * it as a Template, and builds and lookups read that JSON. BuildAll walks the "objects" array with
 * a Builder, which holds the callbacks of the objects it creates, reports problems through a
 * DocumentContext and carries on. Work put on the context's deferred list runs once all top
 * objects exist. BuildScene and Instantiate then release the callbacks, while Validate destroys
 * the result with them still held.
 */
#include "engine/core/Documents.h"

#include <map>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/DocumentContext.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/io/Assets.h"
#include "engine/reflect/Fields.h"

namespace velmora {

namespace {

using reflect::Json;

std::map<std::string, std::unique_ptr<Template>>& cache() {
  static std::map<std::string, std::unique_ptr<Template>> c;
  return c;
}

// Reads three numbers over the default v. An entry that is not a number keeps its default, so [1,
// null, 3] over (5, 6, 7) gives (1, 6, 3); a value that is not an array of three leaves v as it
// was.
glm::vec3 ReadVec3(const Json& j, glm::vec3 v) {
  if (j.is_array() && j.size() == 3)
    for (int i = 0; i < 3; ++i)
      if (j[static_cast<size_t>(i)].is_number()) v[i] = j[static_cast<size_t>(i)].get<float>();
  return v;
}

class Builder {
 public:
  explicit Builder(DocumentContext& ctx) : ctx_(ctx) {}

  // Returns null, with the error reported, when the entry itself cannot be built; a child that
  // fails does not stop the rest of its parent. depth counts template nesting only, so children
  // get it unchanged.
  GameObject* BuildObject(const Json& j, Transform* parent, int depth) {
    if (!j.is_object()) {
      ctx_.Error("an object entry is not a JSON object");
      return nullptr;
    }
    GameObject* o = nullptr;
    if (j.contains("template")) {
      std::string path = j.value("template", "");
      const Template* t = Resources::Load(path);
      // The limit ends templates that place themselves. Entries at depth 0 to 16 may place a
      // template, which allows seventeen nested levels; one at depth 17 is refused.
      if (!t || depth > 16) {
        ctx_.Error("missing template \"" + path + "\"");
        return nullptr;
      }
      o = BuildTemplateTree(*t, depth + 1);
      if (!o) return nullptr;
      if (j.contains("name")) o->name = j.value("name", o->name);
    } else {
      o = GameObject::Create(j.value("name", std::string("GameObject")));
      // Held from the start, so that no callback sees an object whose fields, children or
      // references are still being filled in.
      o->HoldCallbacks();
    }
    if (parent) o->transform()->SetParent(parent, false);
    if (j.contains("active")) o->SetActive(j.value("active", true));
    if (j.contains("tag")) o->tag = j.value("tag", std::string("Untagged"));
    if (j.contains("layer")) {
      const Json& l = j["layer"];
      if (l.is_number_integer()) o->SetLayer(l.get<int>());
      else if (l.is_string()) {
        int idx = Layers::NameToLayer(l.get<std::string>());
        if (idx < 0) ctx_.Error("unknown layer \"" + l.get<std::string>() + "\"");
        else o->SetLayer(idx);
      }
    }
    Transform* tr = o->transform();
    if (j.contains("position")) tr->SetLocalPosition(ReadVec3(j["position"], tr->localPosition()));
    // The default here is zero, not the current rotation: an entry that is not a number counts as
    // 0 degrees, where position and scale keep what the template gave.
    if (j.contains("rotation")) tr->SetLocalRotation(Transform::Euler(ReadVec3(j["rotation"], glm::vec3(0))));
    if (j.contains("scale")) tr->SetLocalScale(ReadVec3(j["scale"], tr->localScale()));
    if (auto it = j.find("components"); it != j.end() && it->is_array())
      for (const Json& c : *it) AddComponent(o, c);
    // Comes after "components", so it reaches components the template brought as well as those
    // just added, but only on this object, not on its children.
    if (auto it = j.find("set"); it != j.end() && it->is_object())
      for (auto& [type, fields] : it->items()) {
        Component* c = o->GetComponentByName(type);
        if (!c) {
          ctx_.Error("\"" + o->name + "\" has no component " + type + " to set");
          continue;
        }
        // A template's component can be switched off where it is used.
        Json values = fields;
        if (values.contains("enabled")) c->SetEnabled(values.value("enabled", true));
        // Already applied through SetEnabled, so it must not reach ApplyFields as if it were a
        // registered field.
        values.erase("enabled");
        ApplyFields(c, type, values);
      }
    if (auto it = j.find("children"); it != j.end() && it->is_array())
      for (const Json& c : *it) BuildObject(c, tr, depth);
    static const char* known[] = {"name", "active", "tag",  "layer",    "position", "rotation",
                                  "scale", "components", "children", "template", "set"};
    // An unknown key is only reported; the object is kept, so one build can list every misspelt
    // key.
    for (auto& [key, v] : j.items())
      if (std::find_if(std::begin(known), std::end(known), [&](const char* k) { return key == k; }) ==
          std::end(known))
        ctx_.Error("unknown key \"" + key + "\" on \"" + o->name + "\"");
    return o;
  }

  // A nested template is its own document: its references resolve against its own root, then
  // against the document it is placed in, once that one is built too.
  GameObject* BuildTemplateTree(const Template& t, int depth) {
    // The outer context owns the inner one, which keeps it alive until BuildAll has run the
    // deferred work that may still refer to it.
    ctx_.nested.push_back(std::make_unique<DocumentContext>());
    DocumentContext& inner = *ctx_.nested.back();
    inner.report = ctx_.report;
    inner.where = t.path;
    inner.outer = &ctx_;
    inner.outerPathsUnchecked = ctx_.outerPathsUnchecked;
    Builder b(inner);
    auto objs = t.doc.find("objects");
    if (objs == t.doc.end() || !objs->is_array() || objs->empty()) {
      ctx_.Error("template \"" + t.path + "\" has no object");
      return nullptr;
    }
    // Only the first object of a nested template is built; further entries in its array are
    // ignored.
    GameObject* root = b.BuildObject((*objs)[0], nullptr, depth);
    if (!root) return nullptr;
    inner.roots.push_back(root);
    // Handed up level by level until BuildAll's own context holds everything, since that is the
    // only list that gets run.
    for (auto& d : inner.deferred) ctx_.deferred.push_back(std::move(d));
    inner.deferred.clear();
    return root;
  }

  void AddComponent(GameObject* o, const Json& c) {
    std::string type = c.value("type", "");
    const ComponentType* t = ComponentRegistry::Find(type);
    if (!t) {
      ctx_.Error("unknown component \"" + type + "\" on \"" + o->name + "\"");
      return;
    }
    Component* comp = o->AddComponent(type);
    if (!comp) return;
    if (c.contains("enabled")) comp->SetEnabled(c.value("enabled", true));
    // A copy, because the cached document must stay whole for the next build; what remains after
    // the two erasures is taken as fields.
    Json fields = c;
    fields.erase("type");
    fields.erase("enabled");
    ApplyFields(comp, type, fields);
  }

  void ApplyFields(Component* comp, const std::string& type, const Json& fields) {
    // Looked up again because "set" comes here without a registry check. With no registered type,
    // each field is reported as unknown.
    const ComponentType* t = ComponentRegistry::Find(type);
    for (auto& [key, value] : fields.items()) {
      const reflect::FieldInfo* f = t ? t->FindField(key) : nullptr;
      if (!f) {
        ctx_.Error("unknown field " + type + "." + key);
        continue;
      }
      // Names the field while it is being set, for messages such as the one below.
      reflect::FieldScope scope(&ctx_, type + "." + key);
      if (!f->set(comp, value, &ctx_)) ctx_.Error("bad value for " + ctx_.field);
    }
  }

 private:
  DocumentContext& ctx_;
};

// Null when the text is missing or is not a JSON object. Failures are not cached, so a later call
// reads the file again. A returned pointer holds until ClearCache.
const Template* LoadDocument(const std::string& path) {
  auto& c = cache();
  if (auto it = c.find(path); it != c.end()) return it->second.get();
  auto text = Assets::ReadText(path);
  if (!text) return nullptr;
  Json j = reflect::ParseJson(*text);
  if (j.is_discarded() || !j.is_object()) {
    Log::Error("document \"", path, "\" is not valid JSON");
    return nullptr;
  }
  auto t = std::make_unique<Template>(Template{path, std::move(j)});
  const Template* raw = t.get();
  c[path] = std::move(t);
  return raw;
}

// Builds every top object of a document; callbacks stay held.
std::vector<GameObject*> BuildAll(const Template& t, DocumentReport* report, bool outerPathsUnchecked = false,
                                  bool inRunningScene = false) {
  DocumentContext ctx;
  ctx.report = report;
  ctx.where = t.path;
  ctx.outerPathsUnchecked = outerPathsUnchecked;
  ctx.inRunningScene = inRunningScene;
  Builder b(ctx);
  auto objs = t.doc.find("objects");
  if (objs == t.doc.end() || !objs->is_array()) {
    ctx.Error("no \"objects\" array");
    return {};
  }
  for (const Json& o : *objs)
    if (GameObject* g = b.BuildObject(o, nullptr, 0)) ctx.roots.push_back(g);
  // Runs only now because a reference may name a top object that comes later in the array, and
  // before ctx, which the work may use, goes out of scope.
  for (auto& d : ctx.deferred) d();
  return ctx.roots;
}

}  // namespace

bool Documents::SceneExists(const std::string& name) { return Resources::Exists(ScenePath(name)); }

std::vector<GameObject*> Documents::BuildScene(const std::string& name) {
  const Template* t = Resources::Load(ScenePath(name));
  if (!t) return {};
  auto roots = BuildAll(*t, nullptr);
  // Released only after the whole scene is built, so the first callback to run already finds the
  // other objects in place.
  for (GameObject* r : roots) r->ReleaseCallbacks();
  return roots;
}

GameObject* Documents::Instantiate(const Template* t, const glm::vec3* position, const glm::quat* rotation,
                                   Transform* parent, DocumentReport* report) {
  if (!t) {
    Log::Error("instantiate: no template");
    return nullptr;
  }
  auto roots = BuildAll(*t, report, false, true);
  if (roots.empty()) {
    Log::Error("template \"", t->path, "\" has no object");
    return nullptr;
  }
  // An instance has a single root: other top objects were built with their callbacks held and go
  // again here.
  for (size_t i = 1; i < roots.size(); ++i) Destroy(roots[i]);
  GameObject* root = roots[0];
  Transform* tr = root->transform();
  // Parent first, then position and rotation, so that the values asked for are applied last; all
  // of it before the callbacks run.
  if (parent) tr->SetParent(parent, false);
  if (position) tr->SetPosition(*position);
  if (rotation) tr->SetRotation(*rotation);
  root->ReleaseCallbacks();
  return root;
}

DocumentReport Documents::Validate(const std::string& packagedPath,
                                   const std::function<void(const std::vector<GameObject*>&)>& inspect) {
  DocumentReport report;
  const Template* t = LoadDocument(packagedPath);
  if (!t) {
    report.errors.push_back(packagedPath + ": missing or not valid JSON");
    return report;
  }
  // Built with callbacks held and removed unawoken, so no game code runs. A template's paths
  // into the scene around it are checked with the scenes that place it.
  const bool scene = packagedPath.rfind("Scenes/", 0) == 0;
  auto roots = BuildAll(*t, &report, !scene);
  if (inspect) inspect(roots);
  for (GameObject* r : roots) Destroy(r);
  return report;
}

namespace {

// Depth first: an object's own components come before those of its children, and a child's whole
// subtree before the next child. The result points into the cached document.
const reflect::Json* FindComponentIn(const reflect::Json& object, const std::string& type) {
  if (auto it = object.find("components"); it != object.end() && it->is_array())
    for (const reflect::Json& c : *it)
      if (c.is_object() && c.value("type", "") == type) return &c;
  if (auto it = object.find("children"); it != object.end() && it->is_array())
    for (const reflect::Json& child : *it)
      if (const reflect::Json* found = child.is_object() ? FindComponentIn(child, type) : nullptr) return found;
  return nullptr;
}

}  // namespace

const reflect::Json* Documents::FindComponent(const Template* t, const std::string& type) {
  if (!t) return nullptr;
  auto objects = t->doc.find("objects");
  if (objects == t->doc.end() || !objects->is_array() || objects->empty() || !(*objects)[0].is_object()) return nullptr;
  return FindComponentIn((*objects)[0], type);
}

const Template* Resources::Load(const std::string& path) {
  const Template* t = LoadDocument(path);
  if (!t) Log::Error("no template at \"", path, "\"");
  return t;
}

// Loads and caches the document to find out, so a Load that follows a successful check costs no
// second parse.
bool Resources::Exists(const std::string& path) { return LoadDocument(path) != nullptr; }

// Frees every Template, so pointers from Load must not be used afterwards.
void Resources::ClearCache() { cache().clear(); }

GameObject* Instantiate(const Template* t) { return Documents::Instantiate(t); }

GameObject* Instantiate(const Template* t, Transform* parent) {
  return Documents::Instantiate(t, nullptr, nullptr, parent);
}

GameObject* Instantiate(const Template* t, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
  return Documents::Instantiate(t, &position, &rotation, parent);
}

}  // namespace velmora
