/*
 * Writes numbers by patterns of '0', '#', ',' and '.'. Both Format overloads turn a finite value
 * into a sign and a whole number scaled by 10^maxDecimals, and Compose cuts the digits of that
 * number at the point. Rounding is therefore over before any text is built. Plain takes no
 * pattern.
 */
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace velmora {

namespace {

struct Pattern {
  bool grouped = false;
  int minIntegerDigits = 0;
  int minDecimals = 0;
  int maxDecimals = 0;
};

// Counts the signs and ignores their positions: "#,##0.0#" gives grouping, at least 1 integer
// digit, and 1 to 2 decimals. Without a point the whole pattern is the integer part.
Pattern Parse(std::string_view pattern) {
  Pattern p;
  size_t dot = pattern.find('.');
  std::string_view integer = pattern.substr(0, dot);
  p.grouped = integer.find(',') != std::string_view::npos;
  p.minIntegerDigits = static_cast<int>(std::count(integer.begin(), integer.end(), '0'));
  if (dot != std::string_view::npos) {
    std::string_view decimals = pattern.substr(dot + 1);
    p.minDecimals = static_cast<int>(std::count(decimals.begin(), decimals.end(), '0'));
    p.maxDecimals = p.minDecimals + static_cast<int>(std::count(decimals.begin(), decimals.end(), '#'));
  }
  return p;
}

// magnitude holds the value times 10^maxDecimals, already rounded.
std::string Compose(bool negative, uint64_t magnitude, const Pattern& p) {
  std::string digits = std::to_string(magnitude);
  // Zeros in front make sure a digit stands before the point: 5 with 2 decimals becomes "005", cut
  // into "0" and "05".
  if (static_cast<int>(digits.size()) <= p.maxDecimals)
    digits = std::string(static_cast<size_t>(p.maxDecimals) + 1 - digits.size(), '0') + digits;
  std::string integer = digits.substr(0, digits.size() - static_cast<size_t>(p.maxDecimals));
  std::string fraction = digits.substr(integer.size());
  while (static_cast<int>(fraction.size()) > p.minDecimals && fraction.back() == '0') fraction.pop_back();

  // Leading zeros all go and the pattern's minimum puts back what it asks for, so 0.5 is ".5"
  // under "#.##" but "0.5" under "0.##".
  integer = integer.substr(std::min(integer.find_first_not_of('0'), integer.size()));
  if (static_cast<int>(integer.size()) < p.minIntegerDigits)
    integer = std::string(static_cast<size_t>(p.minIntegerDigits) - integer.size(), '0') + integer;
  if (p.grouped) {
    std::string grouped;
    for (size_t i = 0; i < integer.size(); ++i) {
      // A comma goes where a multiple of 3 digits is left: 1234567 gets one before the 2 and one
      // before the 5.
      if (i > 0 && (integer.size() - i) % 3 == 0) grouped += ',';
      grouped += integer[i];
    }
    integer = grouped;
  }

  std::string out;
  // A value rounded to nothing loses its sign: -0.001 with two decimals is not shown as "-0.00".
  if (negative && magnitude != 0) out += '-';
  out += integer.empty() && fraction.empty() ? std::string("0") : integer;
  if (!fraction.empty()) {
    out += '.';
    out += fraction;
  }
  return out;
}

}  // namespace

std::string NumberFormat::Format(int64_t value, std::string_view pattern) {
  Pattern p = Parse(pattern);
  // Negating as unsigned is defined even for the lowest int64_t, whose magnitude 2^63 has no
  // positive int64_t.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  // Whole numbers carry no decimals to round; scaling is exact while it fits.
  for (int i = 0; i < p.maxDecimals; ++i) {
    // The next factor of 10 would wrap around, so the double overload takes over, at a double's
    // precision.
    if (magnitude > std::numeric_limits<uint64_t>::max() / 10) return Format(static_cast<double>(value), pattern);
    magnitude *= 10;
  }
  return Compose(value < 0, magnitude, p);
}

std::string NumberFormat::Format(double value, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  Pattern p = Parse(pattern);
  double scaled = std::round(std::fabs(value) * std::pow(10.0, p.maxDecimals));
  // The cap lies below 2^64 (about 1.845e19), since casting a double beyond that to uint64_t is
  // undefined.
  if (scaled >= 1.8e19) scaled = 1.8e19;
  return Compose(value < 0, static_cast<uint64_t>(scaled), p);
}

std::string NumberFormat::Plain(float value) {
  // Also catches -0.0f, which to_chars would write as "-0".
  if (value == 0.0f) return "0";
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace velmora
