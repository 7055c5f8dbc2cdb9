#pragma once
#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace velmora {

// The physical range of every number a car config holds, one row per key. A row's key may be
// "*" (every other key of its section) and its section may end in "*" (both axles' sections).
// For a range and setting pair the row of the Range key bounds the value the pair gives; a
// vector's row bounds each of its numbers. Every number must be finite, with a row or without.
class CarConfigRanges {
 public:
  struct Bounds {
    glm::vec3 lo, hi;  // per number of a vector; scalars use x
  };

  // Section and key as the files write them (case is ignored).
  static std::optional<Bounds> Find(const std::string& section, const std::string& key);
  // Within the key's range (or finite, for a key without one), number i of the value.
  static bool Allowed(const std::string& section, const std::string& key, float value, int i = 0);
  // A range and setting pair's vector (base, step, maximum setting): finite, a maximum from 0
  // to 1000, and both ends of the pair's values within the Range key's row.
  static bool AllowedRange(const std::string& section, const std::string& key, const glm::vec3& range);
  // "lo .. hi" of number i, for log lines.
  static std::string Describe(const std::string& section, const std::string& key, int i = 0);
};

}  // namespace velmora
