#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/JsonAccess.h"
#include "engine/reflect/Record.h"

// The codecs of plain values, lists and records. They write and read through JsonAccess, so
// the files that instantiate them (every component's registration) need no JSON library;
// Fields.h adds what works on whole documents.
namespace velmora::reflect {

template <class T>
void WriteJson(const T& value, Json& out) {
  Codec<T>::Write(value, out);
}

template <class T>
bool FromJson(const Json& j, T& value, ReadContext* ctx) {
  return Codec<T>::Read(j, value, ctx);
}

// The codecs of plain values are compiled once, in Fields.cpp.
template <>
struct Codec<bool> {
  static void Write(bool v, Json& out);
  static bool Read(const Json& j, bool& v, ReadContext*);
};

// A number too large or too small for its field is set to the nearest value that fits; a
// number that is not finite is refused. Both are reported.
template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Write(T v, Json& out);
  static bool Read(const Json& j, T& v, ReadContext* ctx);

 private:
  static bool Fit(T& v, T limit, const Json& j, ReadContext* ctx);
};

// A float is written with the shortest digits that read back to the same float.
template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Write(T v, Json& out);
  static bool Read(const Json& j, T& v, ReadContext* ctx);
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
  using U = std::underlying_type_t<T>;
  static void Write(T v, Json& out) { Codec<U>::Write(static_cast<U>(v), out); }
  static bool Read(const Json& j, T& v, ReadContext* ctx) {
    U u = static_cast<U>(v);
    if (!Codec<U>::Read(j, u, ctx)) return false;
    if constexpr (requires { EnumLast<T>::last; }) {
      if (static_cast<long long>(u) < 0 || u > static_cast<U>(EnumLast<T>::last)) {
        Report(ctx, JsonAccess::Text(j) + " is not one of its values; left unchanged");
        return true;
      }
    }
    v = static_cast<T>(u);
    return true;
  }
};

template <>
struct Codec<std::string> {
  static void Write(const std::string& v, Json& out);
  static bool Read(const Json& j, std::string& v, ReadContext*);
};

template <>
struct Codec<Json> {
  static void Write(const Json& j, Json& out);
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
  static void Write(const std::vector<T>& v, Json& out) {
    JsonAccess::SetArray(out);
    for (const auto& e : v) Codec<T>::Write(e, JsonAccess::Append(out));
  }
  static bool Read(const Json& j, std::vector<T>& v, ReadContext* ctx) {
    if (!JsonAccess::IsArray(j)) return false;
    // Elements must stay in place once read: reference codecs keep their addresses.
    const size_t n = JsonAccess::Size(j);
    v.clear();
    v.resize(n);
    for (size_t i = 0; i < n; ++i) {
      FieldScope scope(ctx, i);
      if (!Codec<T>::Read(JsonAccess::At(j, i), v[i], ctx)) Report(ctx, "has the wrong type; left empty");
    }
    return true;
  }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
  static void Write(const std::array<T, N>& v, Json& out) {
    JsonAccess::SetArray(out);
    for (const auto& e : v) Codec<T>::Write(e, JsonAccess::Append(out));
  }
  static bool Read(const Json& j, std::array<T, N>& v, ReadContext* ctx) {
    if (!JsonAccess::IsArray(j)) return false;
    const size_t n = JsonAccess::Size(j);
    for (size_t i = 0; i < N && i < n; ++i) {
      FieldScope scope(ctx, i);
      if (!Codec<T>::Read(JsonAccess::At(j, i), v[i], ctx)) Report(ctx, "has the wrong type; left unchanged");
    }
    return true;
  }
};

template <Record T>
struct Codec<T> {
  static void Write(const T& v, Json& out) {
    JsonAccess::SetObject(out);
    T::VisitFields([&](const auto& f) { WriteJson(v.*(f.ptr), JsonAccess::Slot(out, f.name)); });
  }
  static bool Read(const Json& j, T& v, ReadContext* ctx) {
    if (!JsonAccess::IsObject(j)) return false;
    T::VisitFields([&](const auto& f) {
      const Json* value = JsonAccess::Member(j, f.name);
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

// Whole texts, through a document made and parsed in Fields.cpp.
std::string WriteDocument(void (*write)(const void* value, Json& out), const void* value);
bool ReadDocument(std::string_view text, bool (*read)(const Json& j, void* value, ReadContext* ctx), void* value,
                  ReadContext* ctx);

// Compact text of a record, keys in declared order.
template <class T>
std::string WriteText(const T& v) {
  return WriteDocument([](const void* p, Json& out) { Codec<T>::Write(*static_cast<const T*>(p), out); }, &v);
}

// Reads a record from text; false when the text is not JSON of an object (or nests deeper
// than kMaxJsonDepth).
template <class T>
bool ReadText(std::string_view text, T& v, ReadContext* ctx = nullptr) {
  return ReadDocument(
      text, [](const Json& j, void* p, ReadContext* c) { return Codec<T>::Read(j, *static_cast<T*>(p), c); }, &v,
      ctx);
}

}  // namespace velmora::reflect
