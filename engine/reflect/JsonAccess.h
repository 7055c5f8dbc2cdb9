#pragma once
#include <cstddef>
#include <string>

#include "engine/reflect/Record.h"

namespace velmora::reflect {

// The few operations codecs need on a JSON value, compiled once: headers that declare codecs
// then need only the JSON forward declaration, and so do the many files that register records.
struct JsonAccess {
  static bool IsNull(const Json& j);
  static bool IsArray(const Json& j);
  static bool IsObject(const Json& j);
  // Elements of an array.
  static size_t Size(const Json& array);
  static const Json& At(const Json& array, size_t i);
  // A record's value under its field name, none when absent.
  static const Json* Member(const Json& object, const char* name);

  static void SetNull(Json& out);
  static void SetArray(Json& out);
  static void SetObject(Json& out);
  // A new null element at the end, to be written.
  static Json& Append(Json& array);
  // The value under name (a new null when absent), to be written.
  static Json& Slot(Json& object, const char* name);

  // Compact text of a value.
  static std::string Text(const Json& j);
};

}  // namespace velmora::reflect
