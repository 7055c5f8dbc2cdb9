/*
 * Keeps a Json on the heap behind a pointer that is never null: constructors allocate one, and
 * assignments change its content, not the pointer.
 */
#include "engine/reflect/JsonValue.h"

#include "engine/reflect/Fields.h"

namespace velmora::reflect {

JsonValue::JsonValue() : value_(std::make_unique<Json>()) {}
JsonValue::JsonValue(const JsonValue& other) : value_(std::make_unique<Json>(*other.value_)) {}
// A moved-from value stays a valid null, as a moved-from Json does.
JsonValue::JsonValue(JsonValue&& other) noexcept : value_(std::make_unique<Json>(std::move(*other.value_))) {}
JsonValue& JsonValue::operator=(const JsonValue& other) {
  *value_ = *other.value_;
  return *this;
}
// Moves the content and leaves the other its own allocation, so it can still be dereferenced.
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
  *value_ = std::move(*other.value_);
  return *this;
}
JsonValue& JsonValue::operator=(Json value) {
  *value_ = std::move(value);
  return *this;
}
// Defined here because deleting the Json needs its complete type.
JsonValue::~JsonValue() = default;

void Codec<JsonValue>::Write(const JsonValue& v, Json& out) { out = *v; }

bool Codec<JsonValue>::Read(const Json& j, JsonValue& v, ReadContext*) {
  *v = j;
  return true;
}

}  // namespace velmora::reflect
