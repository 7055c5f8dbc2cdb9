#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/Codecs.h"

namespace velmora::reflect {

// Type-erased access to one field of an object, for documents and scripts.
struct FieldInfo {
  std::string name;
  std::function<void(const void*, Json&)> write;
  std::function<bool(void*, const Json&, ReadContext*)> set;

  // The field's value as a document holds it; callers include Fields.h.
  Json get(const void* object) const;
};

template <class T>
std::vector<FieldInfo> FieldTable() {
  std::vector<FieldInfo> out;
  if constexpr (Record<T>) {
    T::VisitFields([&](const auto& f) {
      out.push_back(FieldInfo{f.name,
                              [p = f.ptr](const void* o, Json& j) { WriteJson(static_cast<const T*>(o)->*p, j); },
                              [p = f.ptr](void* o, const Json& j, ReadContext* ctx) {
                                return FromJson(j, static_cast<T*>(o)->*p, ctx);
                              }});
    });
  }
  return out;
}

}  // namespace velmora::reflect
