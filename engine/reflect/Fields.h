#pragma once
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/ForEach.h"

namespace velmora::reflect {

using Json = nlohmann::ordered_json;

// Passed through a read so that codecs of references can defer their resolution.
struct ReadContext {
  virtual ~ReadContext() = default;
};

template <class C, class M>
struct Field {
  const char* name;
  M C::*ptr;
};

template <class T>
concept Record = requires { T::VisitFields([](const auto&) {}); };

template <class T, class = void>
struct Codec;

template <class T>
Json ToJson(const T& value) {
  return Codec<T>::Write(value);
}

// Reads what is there: a missing or mistyped value leaves the target as it was.
template <class T>
bool FromJson(const Json& j, T& value, ReadContext* ctx = nullptr) {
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

template <>
struct Codec<bool> {
  static Json Write(bool v) { return v; }
  static bool Read(const Json& j, bool& v, ReadContext*) {
    if (j.is_boolean()) v = j.get<bool>();
    else if (j.is_number()) v = j.get<double>() != 0.0;
    else return false;
    return true;
  }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static Json Write(T v) { return v; }
  static bool Read(const Json& j, T& v, ReadContext*) {
    if (j.is_number_integer()) v = j.get<T>();
    else if (j.is_number_float()) v = static_cast<T>(j.get<double>());
    else if (j.is_boolean()) v = j.get<bool>() ? 1 : 0;
    else return false;
    return true;
  }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static Json Write(T v) {
    if constexpr (std::is_same_v<T, float>) return ShortestDouble(v);
    else return v;
  }
  static bool Read(const Json& j, T& v, ReadContext*) {
    if (!j.is_number()) return false;
    v = static_cast<T>(j.get<double>());
    return true;
  }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
  using U = std::underlying_type_t<T>;
  static Json Write(T v) { return static_cast<U>(v); }
  static bool Read(const Json& j, T& v, ReadContext*) {
    if (!j.is_number()) return false;
    v = static_cast<T>(j.get<U>());
    return true;
  }
};

template <>
struct Codec<std::string> {
  static Json Write(const std::string& v) { return v; }
  static bool Read(const Json& j, std::string& v, ReadContext*) {
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
  }
};

template <>
struct Codec<Json> {
  static Json Write(const Json& j) { return j; }
  static bool Read(const Json& j, Json& v, ReadContext*) {
    v = j;
    return true;
  }
};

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
    for (size_t i = 0; i < j.size(); ++i) Codec<T>::Read(j[i], v[i], ctx);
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
    for (size_t i = 0; i < N && i < j.size(); ++i) Codec<T>::Read(j[i], v[i], ctx);
    return true;
  }
};

template <Record T>
struct Codec<T> {
  static Json Write(const T& v) {
    Json o = Json::object();
    T::VisitFields([&](const auto& f) { o[f.name] = ToJson(v.*(f.ptr)); });
    return o;
  }
  static bool Read(const Json& j, T& v, ReadContext* ctx) {
    if (!j.is_object()) return false;
    T::VisitFields([&](const auto& f) {
      auto it = j.find(f.name);
      if (it != j.end()) FromJson(*it, v.*(f.ptr), ctx);
    });
    return true;
  }
};

// Compact text of a record, keys in declared order.
template <class T>
std::string WriteText(const T& v) {
  return ToJson(v).dump();
}

// Reads a record from text; false when the text is not JSON of an object.
template <class T>
bool ReadText(std::string_view text, T& v) {
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  return FromJson(j, v);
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

#define VM_FIELD_ENTRY(Type, name) visit(velmora::reflect::Field<Type, decltype(Type::name)>{#name, &Type::name});

// Declares the saved or authored fields of a record or component, in declared order. A visitor
// rather than a tuple keeps records of a few hundred fields cheap to compile.
#define VELMORA_FIELDS(Type, ...)                     \
  template <class Visit>                              \
  static void VisitFields(Visit&& visit) {            \
    VM_FOR_EACH(VM_FIELD_ENTRY, Type, __VA_ARGS__)     \
  }
