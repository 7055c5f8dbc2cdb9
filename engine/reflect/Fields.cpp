/*
 * Turns JSON text into documents and back, and holds the codecs of booleans, numbers, strings and
 * raw JSON that record and list codecs end in. Text passes a depth check, then the parser, then
 * the read function handed in; writing fills a document and dumps it. A codec's Read returns false
 * when the value is of the wrong kind, leaving the target alone and the report to its caller. A
 * number that does not fit is reported by the codec itself, which returns true so that it is not
 * reported twice.
 */
#include "engine/reflect/Fields.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace velmora::reflect {

namespace {
// Brackets outside strings, counted before parsing so a hostile file never reaches the
// recursion of what comes after.
bool NestsTooDeep(std::string_view text) {
  // Depth may reach 256; the 257th bracket open at once refuses the text. Stray closing brackets
  // can take the count below zero, but the parser rejects such text anyway.
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skips the escaped character, so an escaped quote does not end the string.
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
  // The parser gives the same discarded value for bad text, as its exceptions are off, so callers
  // need one check for both.
  if (NestsTooDeep(text)) return Json(Json::value_t::discarded);
  return Json::parse(text.begin(), text.end(), nullptr, false);
}

std::string WriteDocument(void (*write)(const void* value, Json& out), const void* value) {
  Json j;
  write(value, j);
  return j.dump();
}

bool ReadDocument(std::string_view text, bool (*read)(const Json& j, void* value, ReadContext* ctx), void* value,
                  ReadContext* ctx) {
  Json j = ParseJson(text);
  if (j.is_discarded() || !j.is_object()) return false;
  return read(j, value, ctx);
}

Json FieldInfo::get(const void* object) const {
  Json j;
  write(object, j);
  return j;
}

std::string NumberText(double v) { return Json(v).dump(); }
std::string NumberText(long long v) { return Json(v).dump(); }
std::string NumberText(unsigned long long v) { return Json(v).dump(); }

void Codec<bool>::Write(bool v, Json& out) { out = v; }

bool Codec<bool>::Read(const Json& j, bool& v, ReadContext*) {
  if (j.is_boolean()) v = j.get<bool>();
  else if (j.is_number()) v = j.get<double>() != 0.0;
  else return false;
  return true;
}

template <class T>
void Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>::Write(T v, Json& out) {
  out = v;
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
    // A negative number never fits an unsigned type, so -5 becomes 0; for signed char, -200
    // becomes -128.
    if (s < 0 && (!L::is_signed || s < static_cast<int64_t>(L::min()))) return Fit(v, L::min(), j, ctx);
    if (s > 0 && static_cast<uint64_t>(s) > static_cast<uint64_t>(L::max())) return Fit(v, L::max(), j, ctx);
    v = static_cast<T>(s);
  } else {
    const double d = j.get<double>();
    // 2^digits is the first whole number above the type's range.
    static const double above = std::ldexp(1.0, L::digits);
    // Must come before the cast below: converting NaN or a double outside the type's range to an
    // integer is undefined.
    if (!std::isfinite(d)) {
      Report(ctx, "is not a finite number; left unchanged");
      return true;
    }
    // Compared with 2^digits because the largest 64-bit values have no exact double. For int,
    // 2147483647.5 is below 2^31 and passes; the cast then drops the fraction, as it turns 2.9
    // into 2.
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
  Report(ctx, j.dump() + " is out of range; set to " + std::to_string(limit));
  return true;
}

template <class T>
void Codec<T, std::enable_if_t<std::is_floating_point_v<T>>>::Write(T v, Json& out) {
  if constexpr (std::is_same_v<T, float>) out = ShortestDouble(v);
  else out = v;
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
    // The sign is kept: -1e39 read into a float becomes the lowest float.
    v = static_cast<T>(std::copysign(top, d));
    Report(ctx, j.dump() + " is out of range; set to " + ToJson(v).dump());
    return true;
  }
  v = static_cast<T>(d);
  return true;
}

void Codec<std::string>::Write(const std::string& v, Json& out) { out = v; }

bool Codec<std::string>::Read(const Json& j, std::string& v, ReadContext*) {
  if (!j.is_string()) return false;
  v = j.get<std::string>();
  return true;
}

void Codec<Json>::Write(const Json& j, Json& out) { out = j; }

bool Codec<Json>::Read(const Json& j, Json& v, ReadContext*) {
  v = j;
  return true;
}

#define VM_INSTANTIATE_CODEC(T) template struct Codec<T>;
// Emits the codecs that Codecs.h declares extern. Their bodies are only here, so a number type
// missing from VM_NUMBER_CODECS compiles elsewhere but fails to link.
VM_NUMBER_CODECS(VM_INSTANTIATE_CODEC)
#undef VM_INSTANTIATE_CODEC

}  // namespace velmora::reflect
