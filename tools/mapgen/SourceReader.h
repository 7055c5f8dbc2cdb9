/*
 * Checks and reads one JSON object key by key, collecting faults instead of stopping at the first.
 * Each read goes through Has, which notes the key as known, and the destructor reports the keys
 * nobody asked for. A reader must therefore live until all its keys have been read. A value that
 * is absent or faulty leaves the caller's variable as it was, so defaults are set before reading.
 */
#pragma once
#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/reflect/Fields.h"
#include "game/world/map/MapViolation.h"

namespace velmora::mapgen {

inline void AddFault(std::vector<MapViolation>& f, const std::string& where, const std::string& what) {
  f.push_back({"source", where, what});
}

// Reads one JSON object of the source, reporting each missing, mistyped, out-of-range or
// unknown key under the object's name.
class SourceReader {
 public:
  using Json = reflect::Json;
  // The object and the fault list are held by reference and must outlive the reader, whose
  // destructor still uses both.
  SourceReader(const reflect::Json& j, std::string where, std::vector<MapViolation>& faults)
      : j_(j), where_(std::move(where)), faults_(faults) {
    if (!j_.is_object()) Fault("", "must be an object");
  }
  ~SourceReader() {
    if (!j_.is_object()) return;
    for (auto& [key, v] : j_.items())
      if (!used_.count(key)) Fault(key, "is not a known key");
  }
  // A copy would report the unknown keys a second time when it is destroyed.
  SourceReader(const SourceReader&) = delete;

  bool Has(const char* key) {
    // Noted even when the key is absent, and before any check of its value, so a mistyped value is
    // not reported as unknown too.
    used_.insert(key);
    return j_.is_object() && j_.contains(key);
  }
  const Json& Get(const char* key) { return Has(key) ? j_[key] : null_; }

  template <class T>
  void Number(const char* key, T& v, double lo, double hi, bool required = false) {
    if (!Has(key)) {
      if (required) Fault(key, "is missing");
      return;
    }
    const Json& n = j_[key];
    // The type test comes first because get throws on a value that is not a number. Both bounds
    // are themselves allowed.
    if (!n.is_number() || !std::isfinite(n.get<double>()) || n.get<double>() < lo || n.get<double>() > hi) {
      Fault(key, "must be a number from " + Text(lo) + " to " + Text(hi));
      return;
    }
    if constexpr (std::is_integral_v<T>) {
      // The value is judged, not its spelling: 2.0 passes for an integer and 2.5 does not.
      if (n.get<double>() != std::floor(n.get<double>())) {
        Fault(key, "must be a whole number");
        return;
      }
    }
    v = static_cast<T>(n.get<double>());
  }
  void String(const char* key, std::string& v, bool required = false) {
    if (!Has(key)) {
      if (required) Fault(key, "is missing");
      return;
    }
    if (!j_[key].is_string()) return Fault(key, "must be a text");
    v = j_[key].get<std::string>();
  }
  void Flag(const char* key, bool& v) {
    if (!Has(key)) return;
    if (!j_[key].is_boolean()) return Fault(key, "must be true or false");
    v = j_[key].get<bool>();
  }
  template <int N>
  void Vector(const char* key, glm::vec<N, float>& v, float limit, bool required = false) {
    if (!Has(key)) {
      if (required) Fault(key, "is missing");
      return;
    }
    if (!ReadVector(j_[key], v, limit)) Fault(key, "must be " + std::to_string(N) + " numbers within +-" + Text(limit));
  }
  void Colour(const char* key, Color& c) {
    if (!Has(key)) return;
    glm::vec3 v;
    // ReadVector bounds the size of each number on both sides of zero, so negative ones have to be
    // refused here.
    if (!ReadVector(j_[key], v, 1.0f) || v.x < 0 || v.y < 0 || v.z < 0)
      return Fault(key, "must be three numbers from 0 to 1");
    c = Color(v.x, v.y, v.z);
  }
  template <class E>
  void Choice(const char* key, E& v, std::initializer_list<std::pair<const char*, E>> names) {
    std::string s;
    if (!Has(key)) return;
    String(key, s);
    for (auto& [n, e] : names)
      if (s == n) {
        v = e;
        return;
      }
    Fault(key, "has no such choice \"" + s + "\"");
  }
  // Each element of an array, read by fn with its own reader.
  template <class F>
  void Each(const char* key, F fn, bool required = false) {
    if (!Has(key)) {
      if (required) Fault(key, "is missing");
      return;
    }
    const Json& a = j_[key];
    if (!a.is_array()) return Fault(key, "must be a list");
    // fn gets the element's own path, such as "map.roads[2]", so that a reader made from it names
    // the exact place in its faults.
    for (size_t i = 0; i < a.size(); ++i) fn(a[i], where_ + "." + key + "[" + std::to_string(i) + "]");
  }
  void Fault(const std::string& key, const std::string& what) { AddFault(faults_, key.empty() ? where_ : where_ + "." + key, what); }
  const std::string& where() const { return where_; }

 private:
  template <int N>
  static bool ReadVector(const Json& a, glm::vec<N, float>& v, float limit) {
    if (!a.is_array() || a.size() != N) return false;
    for (int i = 0; i < N; ++i) {
      const Json& e = a[static_cast<size_t>(i)];
      // Components are stored as they pass, so a fault in the last one leaves v partly filled.
      if (!e.is_number() || !std::isfinite(e.get<double>()) || std::abs(e.get<double>()) > limit) return false;
      v[i] = e.get<float>();
    }
    return true;
  }
  static std::string Text(double d) {
    std::string s = std::to_string(d);
    // to_string writes six decimals: "2.500000" becomes "2.5", and "10.000000" becomes "10." and
    // then loses its point. The point stops the trimming before the zeros of the whole part.
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }
  const Json& j_;
  std::string where_;
  std::vector<MapViolation>& faults_;
  std::set<std::string> used_;
  static inline const Json null_;
};

}  // namespace velmora::mapgen
