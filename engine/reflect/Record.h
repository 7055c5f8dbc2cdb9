#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/reflect/ForEach.h"

// What a record declares: its fields and the rules it checks once read. Its codecs are in
// Codecs.h; Fields.h, with the heavy JSON library, only where whole JSON values are built.
namespace velmora::reflect {

using Json = nlohmann::ordered_json;

// Passed through a read: codecs of references defer their resolution through it, and a value
// that is out of range or of the wrong kind is reported to it under the path of its field.
struct ReadContext {
  virtual ~ReadContext() = default;
  // What was wrong with the value at field ("a.b[2].c") and what became of it.
  virtual void Problem(const std::string& field, const std::string& what) {}
  std::string field;  // the field being read
};

// Names the field being read while it lives: "name" under a record, "[i]" under a list.
class FieldScope {
 public:
  FieldScope(ReadContext* ctx, std::string_view name) : ctx_(ctx) {
    if (!ctx_) return;
    size_ = ctx_->field.size();
    if (!ctx_->field.empty() && name.front() != '[') ctx_->field += '.';
    ctx_->field += name;
  }
  FieldScope(ReadContext* ctx, size_t index) : ctx_(ctx) {
    if (!ctx_) return;
    size_ = ctx_->field.size();
    ctx_->field.append(1, '[').append(std::to_string(index)).append(1, ']');
  }
  ~FieldScope() {
    if (ctx_) ctx_->field.resize(size_);
  }
  FieldScope(const FieldScope&) = delete;
  FieldScope& operator=(const FieldScope&) = delete;

 private:
  ReadContext* ctx_;
  size_t size_ = 0;
};

inline void Report(ReadContext* ctx, const std::string& what) {
  if (ctx) ctx->Problem(ctx->field, what);
}

template <class C, class M>
struct Field {
  const char* name;
  M C::*ptr;
};

template <class T>
concept Record = requires { T::VisitFields([](const auto&) {}); };

// A record whose values have rules beyond their types checks them once it has been read.
template <class T>
concept CheckedRecord = requires(T& t, ReadContext& ctx) { t.CheckRead(ctx); };

// How values of a type are written and read; the types of every field have one.
template <class T, class = void>
struct Codec;

template <class T>
Json ToJson(const T& value);

// Reads what is there: a missing or mistyped value leaves the target as it was.
template <class T>
bool FromJson(const Json& j, T& value, ReadContext* ctx = nullptr);

// An enum whose values run from 0 to a last one names it here (a specialisation with
// `static constexpr T last`); values read for it outside that range are refused.
template <class T>
struct EnumLast {};

// A number as the JSON writer writes it, for messages that quote one.
std::string NumberText(double v);
std::string NumberText(long long v);
std::string NumberText(unsigned long long v);
template <class N>
std::string NumberText(N v) {
  static_assert(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>);
  if constexpr (std::is_floating_point_v<N>) return NumberText(static_cast<double>(v));
  else if constexpr (std::is_signed_v<N>) return NumberText(static_cast<long long>(v));
  else return NumberText(static_cast<unsigned long long>(v));
}

// Rules for CheckRead: a value outside [lo, hi] is set to the nearer end, and reported.
template <class N>
void Clamp(ReadContext& ctx, const char* field, N& v, N lo, N hi) {
  if (v >= lo && v <= hi) return;
  const N was = v;
  v = v < lo ? lo : hi;
  FieldScope scope(&ctx, field);
  Report(&ctx, NumberText(was) + " is out of range; set to " + NumberText(v));
}
template <class N>
void AtLeast(ReadContext& ctx, const char* field, N& v, N lo) {
  Clamp(ctx, field, v, lo, std::numeric_limits<N>::max());
}

// A list longer than most keeps its first most items, and is reported: more than a player could
// hold is a damaged or hostile file, and every later frame would pay for it.
template <class V>
void KeepFirst(ReadContext& ctx, const char* field, V& list, size_t most) {
  if (list.size() <= most) return;
  FieldScope scope(&ctx, field);
  Report(&ctx, "holds " + std::to_string(list.size()) + " items, more than the " + std::to_string(most) +
                   " there can be; the first " + std::to_string(most) + " are kept");
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(most), list.end());
}

}  // namespace velmora::reflect

#define VM_FIELD_ENTRY(Type, name) visit(velmora::reflect::Field<Type, decltype(Type::name)>{#name, &Type::name});
#define VM_KEPT_FIELD_ENTRY(Type, name) \
  visit(velmora::reflect::Field<Type, decltype(Type::name##_)>{#name, &Type::name##_});

// Declares the saved or authored fields of a record or component, in declared order. A visitor
// rather than a tuple keeps records of a few hundred fields cheap to compile.
#define VELMORA_FIELDS(Type, ...)                     \
  template <class Visit>                              \
  static void VisitFields(Visit&& visit) {            \
    VM_FOR_EACH(VM_FIELD_ENTRY, Type, __VA_ARGS__)     \
  }

// The same for fields kept behind setters: the member name_ is saved as "name".
#define VELMORA_KEPT_FIELDS(Type, ...)                \
  template <class Visit>                              \
  static void VisitFields(Visit&& visit) {            \
    VM_FOR_EACH(VM_KEPT_FIELD_ENTRY, Type, __VA_ARGS__) \
  }
