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

}  // namespace velmora::reflect

namespace velmora::reflect {

std::string NumberText(double v) { return Json(v).dump(); }
std::string NumberText(long long v) { return Json(v).dump(); }
std::string NumberText(unsigned long long v) { return Json(v).dump(); }

}  // namespace velmora::reflect
