#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// Custom numeric formats as texts name them: "#,##0" (thousands grouped), "0.0" (fixed
// decimals), "00" (at least two digits), "0.##" (optional decimals). Halves round away from zero.
class NumberFormat {
 public:
  static std::string Format(int64_t value, std::string_view pattern);
  static std::string Format(int value, std::string_view pattern) { return Format(static_cast<int64_t>(value), pattern); }
  static std::string Format(double value, std::string_view pattern);
  // A number in its plain form: whole numbers without a point, others with the fewest digits that
  // read back as the same float ("7.5", "1300", "4.1").
  static std::string Plain(float value);
};

}  // namespace velmora
