#pragma once
#include <span>
#include <string_view>

namespace velmora {

// A number field of a record under the name it is read or reported by, with the range it must
// lie in: one row of a table of options, inputs or authored values checked together.
template <class R>
struct NamedBound {
  const char* name;
  float R::*field;
  float min, max;

  // False for NaN too.
  bool Holds(float v) const { return v >= min && v <= max; }

  // The row of that name, or none.
  static const NamedBound* Find(std::span<const NamedBound> table, std::string_view name) {
    for (const NamedBound& b : table)
      if (name == b.name) return &b;
    return nullptr;
  }
};

}  // namespace velmora
