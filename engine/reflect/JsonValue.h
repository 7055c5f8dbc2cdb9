#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/reflect/Record.h"

namespace velmora::reflect {

// A JSON value kept apart, so a widely included header can hold one as a field without the
// JSON library; it reads and writes as the value itself.
class JsonValue {
 public:
  JsonValue();
  // Anything a Json can be made from (a number, a string, null...); callers include Fields.h.
  template <class V>
    requires(!std::is_same_v<std::remove_cvref_t<V>, JsonValue>)
  JsonValue(V&& v) : value_(std::make_unique<Json>(std::forward<V>(v))) {}
  JsonValue(const JsonValue& other);
  JsonValue(JsonValue&& other) noexcept;
  JsonValue& operator=(const JsonValue& other);
  JsonValue& operator=(JsonValue&& other) noexcept;
  JsonValue& operator=(Json value);
  ~JsonValue();

  Json& operator*() { return *value_; }
  const Json& operator*() const { return *value_; }
  Json* operator->() { return value_.get(); }
  const Json* operator->() const { return value_.get(); }

 private:
  std::unique_ptr<Json> value_;
};

template <>
struct Codec<JsonValue> {
  static void Write(const JsonValue& v, Json& out);
  static bool Read(const Json& j, JsonValue& v, ReadContext*);
};

}  // namespace velmora::reflect
