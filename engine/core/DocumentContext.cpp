/*
 * Reads and writes the fields by which documents name objects and templates, and reports what
 * cannot be found. An object path is only queued when read, since its object may not be built yet;
 * running the queue later resolves and binds it.
 */
#include "engine/core/DocumentContext.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/reflect/Fields.h"

namespace velmora {

void DocumentContext::Error(const std::string& e) const {
  std::string line = where + ": " + e;
  // The report is optional; the log receives the message either way.
  if (report) report->errors.push_back(line);
  Log::Error("document ", line);
}

GameObject* DocumentContext::FindInRunningScene(const std::string& path) {
  Engine* engine = Engine::current();
  return engine ? engine->FindByPath(path) : nullptr;
}

void DocumentContext::Problem(const std::string& field, const std::string& what) { Error(field + " " + what); }

}  // namespace velmora

namespace velmora::reflect {

void WriteRefPath(GameObject* o, Json& out) {
  if (!o) out = nullptr;
  else out = o->transform()->Path();
}

bool ReadRefPath(const Json& j, ReadContext* ctx, std::function<bool(GameObject*)> bind) {
  if (j.is_null()) {
    bind(nullptr);
    return true;
  }
  // Paths need the queue of a document build, so in any other context they are refused, while null
  // is still accepted.
  auto* doc = dynamic_cast<DocumentContext*>(ctx);
  if (!j.is_string() || !doc) return false;
  std::string path = j.get<std::string>();
  // The closure keeps a plain pointer to the context, and a Ref field's bind refers to the field
  // itself, so both must stay in place until the queue has run.
  doc->deferred.push_back([doc, path, bind = std::move(bind)] {
    if (!bind(doc->Resolve(path))) doc->Unresolved(path);
  });
  return true;
}

void Codec<TemplateRef>::Write(const TemplateRef& t, Json& out) { out = t.path; }

bool Codec<TemplateRef>::Read(const Json& j, TemplateRef& t, ReadContext* ctx) {
  if (!j.is_string()) return false;
  t.path = j.get<std::string>();
  // A missing template is reported, yet the path is kept and the read succeeds.
  if (auto* doc = dynamic_cast<DocumentContext*>(ctx); doc && !t.path.empty() && !Resources::Exists(t.path))
    doc->Error("missing template \"" + t.path + "\"");
  return true;
}

}  // namespace velmora::reflect
