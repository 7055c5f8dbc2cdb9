#pragma once
#include <memory>

#include "engine/reflect/Codecs.h"

namespace velmora::reflect {

// A record held by several owners at run time is written as the record itself (null for none)
// and read into a record of its own: a document never shares one.
template <class T>
struct Codec<std::shared_ptr<T>> {
  static void Write(const std::shared_ptr<T>& p, Json& out) {
    if (p) Codec<T>::Write(*p, out);
    else JsonAccess::SetNull(out);
  }
  static bool Read(const Json& j, std::shared_ptr<T>& p, ReadContext* ctx) {
    if (JsonAccess::IsNull(j)) {
      p = nullptr;
      return true;
    }
    auto fresh = std::make_shared<T>();
    if (!FromJson(j, *fresh, ctx)) return false;
    p = std::move(fresh);
    return true;
  }
};

}  // namespace velmora::reflect
