#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/Material.h"
#include "engine/render/RoundelNumber.h"

using namespace velmora;

// A skin's number comes from a file: a digit count or a row past what the roundel can draw is
// brought into range, and rows past the digits are not read.
TEST(RoundelNumber, ValuesFromAFileAreBroughtIntoRange) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float digits, row0, row7;
    int wantDigits, want0, want7;
  } cases[] = {
      {1, 14, 31, 1, 14, 0},  {2, 14, 31, 2, 14, 31}, {5, 40, -3, 2, 31, 0},
      {-1, 14, 31, 0, 0, 0},  {nan, 14, 31, 0, 0, 0}, {2, nan, 2.6f, 2, 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digits);
    Material m("CarPaint");
    m.SetFloat(RoundelNumber::DigitsProperty(), c.digits);
    m.SetFloat(RoundelNumber::RowProperty(0), c.row0);
    m.SetFloat(RoundelNumber::RowProperty(7), c.row7);
    const RoundelNumber n = RoundelNumber::Read(m);
    EXPECT_EQ(n.digits, c.wantDigits);
    EXPECT_EQ(n.rows[0], c.want0);
    EXPECT_EQ(n.rows[7], c.want7);
  }
}
