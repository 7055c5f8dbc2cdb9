#include "engine/reflect/Fields.h"

namespace velmora::reflect {

namespace {
// Brackets outside strings, counted before parsing so a hostile file never reaches the
// recursion of what comes after.
bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}
}  // namespace

Json ParseJson(std::string_view text) {
  if (NestsTooDeep(text)) return Json(Json::value_t::discarded);
  return Json::parse(text.begin(), text.end(), nullptr, false);
}

std::string NumberText(double v) { return Json(v).dump(); }
std::string NumberText(long long v) { return Json(v).dump(); }
std::string NumberText(unsigned long long v) { return Json(v).dump(); }

std::string JsonText(const Json& j) { return j.dump(); }

const Json* Member(const Json& object, const char* name) {
  auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

void SetMember(Json& object, const char* name, Json value) { object[name] = std::move(value); }

Json Codec<bool>::Write(bool v) { return v; }

bool Codec<bool>::Read(const Json& j, bool& v, ReadContext*) {
  if (j.is_boolean()) v = j.get<bool>();
  else if (j.is_number()) v = j.get<double>() != 0.0;
  else return false;
  return true;
}

Json Codec<std::string>::Write(const std::string& v) { return v; }

bool Codec<std::string>::Read(const Json& j, std::string& v, ReadContext*) {
  if (!j.is_string()) return false;
  v = j.get<std::string>();
  return true;
}

Json Codec<Json>::Write(const Json& j) { return j; }

bool Codec<Json>::Read(const Json& j, Json& v, ReadContext*) {
  v = j;
  return true;
}

#define VM_INSTANTIATE_CODEC(T) template struct Codec<T>;
VM_NUMBER_CODECS(VM_INSTANTIATE_CODEC)
#undef VM_INSTANTIATE_CODEC

}  // namespace velmora::reflect
