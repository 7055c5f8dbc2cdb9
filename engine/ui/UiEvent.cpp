#include "engine/ui/UiEvent.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/Fields.h"

namespace velmora {

int UiEvent::AddListener(std::function<void()> fn) {
  runtime_.emplace_back(nextId_, std::move(fn));
  return nextId_++;
}

void UiEvent::RemoveListener(int id) {
  runtime_.erase(std::remove_if(runtime_.begin(), runtime_.end(), [&](auto& p) { return p.first == id; }),
                 runtime_.end());
}

void UiEvent::RemoveAllListeners() { runtime_.clear(); }

void UiEvent::Invoke() const {
  for (const auto& call : persistent) {
    GameObject* target = call.target.get();
    Component* c = target ? target->GetComponentByName(call.component) : nullptr;
    const ComponentType* type = ComponentRegistry::Find(call.component);
    const ComponentAction* action = type ? type->FindAction(call.method) : nullptr;
    if (!c || !action) {
      Log::Warning("UI handler ", call.component, ".", call.method, " has no target");
      continue;
    }
    action->call(*c, *call.argument);
  }
  // Copied: a handler may replace the handlers. One removed by an earlier handler of the same
  // press is not run; one added is run from the next press on.
  auto runtime = runtime_;
  for (auto& [id, fn] : runtime) {
    const bool still = std::any_of(runtime_.begin(), runtime_.end(), [id = id](auto& p) { return p.first == id; });
    if (still) fn();
  }
}

}  // namespace velmora

namespace velmora::reflect {

void Codec<UiEvent>::Write(const UiEvent& e, Json& out) { WriteJson(e.persistent, out); }

bool Codec<UiEvent>::Read(const Json& j, UiEvent& e, ReadContext* ctx) { return FromJson(j, e.persistent, ctx); }

}  // namespace velmora::reflect
