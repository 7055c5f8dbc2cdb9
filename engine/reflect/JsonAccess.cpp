/*
 * Forwards each operation to the JSON library, so that codecs in headers can work on values whose
 * type they only know by forward declaration.
 */
#include "engine/reflect/JsonAccess.h"

#include <nlohmann/json.hpp>

namespace velmora::reflect {

bool JsonAccess::IsNull(const Json& j) { return j.is_null(); }
bool JsonAccess::IsArray(const Json& j) { return j.is_array(); }
bool JsonAccess::IsObject(const Json& j) { return j.is_object(); }
size_t JsonAccess::Size(const Json& array) { return array.size(); }
const Json& JsonAccess::At(const Json& array, size_t i) { return array[i]; }

// Looks up without inserting. A field present as null still gives a pointer, to a null value.
const Json* JsonAccess::Member(const Json& object, const char* name) {
  auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

void JsonAccess::SetNull(Json& out) { out = nullptr; }
void JsonAccess::SetArray(Json& out) { out = Json::array(); }
void JsonAccess::SetObject(Json& out) { out = Json::object(); }
// Write the element before appending again, since growing the array may move it.
Json& JsonAccess::Append(Json& array) { return array.emplace_back(); }
Json& JsonAccess::Slot(Json& object, const char* name) { return object[name]; }

std::string JsonAccess::Text(const Json& j) { return j.dump(); }

}  // namespace velmora::reflect
