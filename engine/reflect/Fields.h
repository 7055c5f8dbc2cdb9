#pragma once
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/Record.h"

// Writing and reading records as JSON: included by the files that do so, not by those that
// only declare records.
namespace velmora::reflect {

// Compact text of a value.
std::string JsonText(const Json& j);

template <class T>
Json ToJson(const T& value) {
  return Codec<T>::Write(value);
}

template <class T>
bool FromJson(const Json& j, T& value, ReadContext* ctx) {
  return Codec<T>::Read(j, value, ctx);
}

// A float is written with the shortest digits that read back to the same float,
// so 0.4f appears as 0.4 and not as its double expansion.
inline double ShortestDouble(float f) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  *res.ptr = '\0';
  return std::strtod(buf, nullptr);
}

// The codecs of plain values are compiled once, in Fields.cpp, not in every file that reads.
template <>
struct Codec<bool> {
  static Json Write(bool v);
  static bool Read(const Json& j, bool& v, ReadContext*);
};

// A number too large or too small for its field is set to the nearest value that fits; a
// number that is not finite is refused. Both are reported.
template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static Json Write(T v);
  static bool Read(const Json& j, T& v, ReadContext* ctx);

 private:
  static bool Fit(T& v, T limit, const Json& j, ReadContext* ctx);
};

template <class T>
Json Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>::Write(T v) {
  return v;
}

template <class T>
bool Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>::Read(const Json& j, T& v,
                                                                                         ReadContext* ctx) {
  using L = std::numeric_limits<T>;
  if (j.is_boolean()) {
    v = j.get<bool>() ? 1 : 0;
    return true;
  }
  if (!j.is_number()) return false;
  if (j.is_number_unsigned()) {
    const uint64_t u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(L::max())) return Fit(v, L::max(), j, ctx);
    v = static_cast<T>(u);
  } else if (j.is_number_integer()) {
    const int64_t s = j.get<int64_t>();
    if (s < 0 && (!L::is_signed || s < static_cast<int64_t>(L::min()))) return Fit(v, L::min(), j, ctx);
    if (s > 0 && static_cast<uint64_t>(s) > static_cast<uint64_t>(L::max())) return Fit(v, L::max(), j, ctx);
    v = static_cast<T>(s);
  } else {
    const double d = j.get<double>();
    // 2^digits is the first whole number above the type's range.
    static const double above = std::ldexp(1.0, L::digits);
    if (!std::isfinite(d)) {
      Report(ctx, "is not a finite number; left unchanged");
      return true;
    }
    if (d >= above) return Fit(v, L::max(), j, ctx);
    if (d < static_cast<double>(L::min())) return Fit(v, L::min(), j, ctx);
    v = static_cast<T>(d);
  }
  return true;
}

template <class T>
bool Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>::Fit(T& v, T limit, const Json& j,
                                                                                        ReadContext* ctx) {
  v = limit;
  Report(ctx, JsonText(j) + " is out of range; set to " + std::to_string(limit));
  return true;
}

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static Json Write(T v);
  static bool Read(const Json& j, T& v, ReadContext* ctx);
};

template <class T>
Json Codec<T, std::enable_if_t<std::is_floating_point_v<T>>>::Write(T v) {
  if constexpr (std::is_same_v<T, float>) return ShortestDouble(v);
  else return v;
}

template <class T>
bool Codec<T, std::enable_if_t<std::is_floating_point_v<T>>>::Read(const Json& j, T& v, ReadContext* ctx) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  if (!std::isfinite(d)) {
    Report(ctx, "is not a finite number; left unchanged");
    return true;
  }
  constexpr double top = static_cast<double>(std::numeric_limits<T>::max());
  if (std::fabs(d) > top) {
    v = static_cast<T>(std::copysign(top, d));
    Report(ctx, JsonText(j) + " is out of range; set to " + JsonText(Write(v)));
    return true;
  }
  v = static_cast<T>(d);
  return true;
}

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
  using U = std::underlying_type_t<T>;
  static Json Write(T v) { return static_cast<U>(v); }
  static bool Read(const Json& j, T& v, ReadContext* ctx) {
    U u = static_cast<U>(v);
    if (!Codec<U>::Read(j, u, ctx)) return false;
    if constexpr (requires { EnumLast<T>::last; }) {
      if (static_cast<long long>(u) < 0 || u > static_cast<U>(EnumLast<T>::last)) {
        Report(ctx, JsonText(j) + " is not one of its values; left unchanged");
        return true;
      }
    }
    v = static_cast<T>(u);
    return true;
  }
};

template <>
struct Codec<std::string> {
  static Json Write(const std::string& v);
  static bool Read(const Json& j, std::string& v, ReadContext*);
};

template <>
struct Codec<Json> {
  static Json Write(const Json& j);
  static bool Read(const Json& j, Json& v, ReadContext*);
};

#define VM_NUMBER_CODECS(X) \
  X(signed char) X(unsigned char) X(short) X(unsigned short) X(int) X(unsigned) X(long) X(unsigned long) \
  X(long long) X(unsigned long long) X(float) X(double)
#define VM_EXTERN_CODEC(T) extern template struct Codec<T>;
VM_NUMBER_CODECS(VM_EXTERN_CODEC)
#undef VM_EXTERN_CODEC

template <class T>
struct Codec<std::vector<T>> {
  static Json Write(const std::vector<T>& v) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(Codec<T>::Write(e));
    return a;
  }
  static bool Read(const Json& j, std::vector<T>& v, ReadContext* ctx) {
    if (!j.is_array()) return false;
    // Elements must stay in place once read: reference codecs keep their addresses.
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      FieldScope scope(ctx, i);
      if (!Codec<T>::Read(j[i], v[i], ctx)) Report(ctx, "has the wrong type; left empty");
    }
    return true;
  }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
  static Json Write(const std::array<T, N>& v) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(Codec<T>::Write(e));
    return a;
  }
  static bool Read(const Json& j, std::array<T, N>& v, ReadContext* ctx) {
    if (!j.is_array()) return false;
    for (size_t i = 0; i < N && i < j.size(); ++i) {
      FieldScope scope(ctx, i);
      if (!Codec<T>::Read(j[i], v[i], ctx)) Report(ctx, "has the wrong type; left unchanged");
    }
    return true;
  }
};

// A record's value under its field name, none when absent; and setting it.
const Json* Member(const Json& object, const char* name);
void SetMember(Json& object, const char* name, Json value);

template <Record T>
struct Codec<T> {
  static Json Write(const T& v) {
    Json o = Json::object();
    T::VisitFields([&](const auto& f) { SetMember(o, f.name, ToJson(v.*(f.ptr))); });
    return o;
  }
  static bool Read(const Json& j, T& v, ReadContext* ctx) {
    if (!j.is_object()) return false;
    T::VisitFields([&](const auto& f) {
      const Json* value = Member(j, f.name);
      if (!value) return;
      FieldScope scope(ctx, f.name);
      if (!FromJson(*value, v.*(f.ptr), ctx)) Report(ctx, "has the wrong type; left unchanged");
    });
    if constexpr (CheckedRecord<T>) {
      ReadContext quiet;
      v.CheckRead(ctx ? *ctx : quiet);
    }
    return true;
  }
};

// Compact text of a record, keys in declared order.
template <class T>
std::string WriteText(const T& v) {
  return JsonText(ToJson(v));
}

// Lists and objects nested deeper than this are refused whole: no file of ours nests past a few
// dozen, and reading, copying and writing a document recurse once per level.
constexpr int kMaxJsonDepth = 256;

// Parses a document; discarded when the text is not JSON or nests deeper than kMaxJsonDepth.
Json ParseJson(std::string_view text);

// Reads a record from text; false when the text is not JSON of an object.
template <class T>
bool ReadText(std::string_view text, T& v, ReadContext* ctx = nullptr) {
  Json j = ParseJson(text);
  if (j.is_discarded() || !j.is_object()) return false;
  return FromJson(j, v, ctx);
}

// Type-erased access to one field of an object, for documents and scripts.
struct FieldInfo {
  std::string name;
  std::function<Json(const void*)> get;
  std::function<bool(void*, const Json&, ReadContext*)> set;
};

template <class T>
std::vector<FieldInfo> FieldTable() {
  std::vector<FieldInfo> out;
  if constexpr (Record<T>) {
    T::VisitFields([&](const auto& f) {
      out.push_back(FieldInfo{f.name, [p = f.ptr](const void* o) { return ToJson(static_cast<const T*>(o)->*p); },
                              [p = f.ptr](void* o, const Json& j, ReadContext* ctx) {
                                return FromJson(j, static_cast<T*>(o)->*p, ctx);
                              }});
    });
  }
  return out;
}

}  // namespace velmora::reflect
