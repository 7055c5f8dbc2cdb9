#include "engine/render/RoundelNumber.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"

namespace velmora {

namespace {
// A value from a file: rounded to a whole number in lo..hi, anything unreadable as lo.
int Whole(float v, int lo, int hi) {
  if (!std::isfinite(v)) return lo;
  return static_cast<int>(std::clamp(std::round(v), static_cast<float>(lo), static_cast<float>(hi)));
}
}  // namespace

const std::string& RoundelNumber::DigitsProperty() {
  static const std::string name("_NumberDigits");
  return name;
}

const std::string& RoundelNumber::RowProperty(int i) {
  // Made once so drawing a frame builds no strings.
  static const std::array<std::string, kRowValues> names = [] {
    std::array<std::string, kRowValues> out;
    for (int k = 0; k < kRowValues; ++k) out[static_cast<size_t>(k)] = "_NumberRows" + std::to_string(k);
    return out;
  }();
  return names[static_cast<size_t>(std::clamp(i, 0, kRowValues - 1))];
}

RoundelNumber RoundelNumber::Read(const Material& m) {
  RoundelNumber n;
  n.digits = Whole(m.GetFloat(DigitsProperty()), 0, kMaxDigits);
  for (int i = 0; i < n.digits * kRows; ++i)
    n.rows[static_cast<size_t>(i)] = Whole(m.GetFloat(RowProperty(i)), 0, (1 << kColumns) - 1);
  return n;
}

}  // namespace velmora
