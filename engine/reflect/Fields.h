#pragma once
#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/reflect/Codecs.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/Record.h"

// Records as whole JSON values: included by the files that build or take apart documents, not
// by those that only declare, register or save records.
namespace velmora::reflect {

template <class T>
Json ToJson(const T& value) {
  Json j;
  Codec<T>::Write(value, j);
  return j;
}

// A float is written with the shortest digits that read back to the same float,
// so 0.4f appears as 0.4 and not as its double expansion.
inline double ShortestDouble(float f) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  *res.ptr = '\0';
  return std::strtod(buf, nullptr);
}

// Lists and objects nested deeper than this are refused whole: no file of ours nests past a few
// dozen, and reading, copying and writing a document recurse once per level.
constexpr int kMaxJsonDepth = 256;

// Parses a document; discarded when the text is not JSON or nests deeper than kMaxJsonDepth.
Json ParseJson(std::string_view text);

}  // namespace velmora::reflect
