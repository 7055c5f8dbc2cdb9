/*
 * Runs tables of values and patterns through Format and checks the exact text, then does the same
 * for Plain, which takes no pattern.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/text/NumberFormat.h"

using namespace velmora;

// Zeros in the pattern set a minimum of digits, never a limit: 123 under "00" stays whole. INT_MIN
// is widened to 64 bits first, so its magnitude fits.
TEST(NumberFormat, WholeNumbers) {
  struct Case {
    int64_t value;
    const char* pattern;
    const char* want;
  } cases[] = {
      {0, "#,##0", "0"},           {999, "#,##0", "999"},       {1000, "#,##0", "1,000"},
      {1234567, "#,##0", "1,234,567"}, {-1234567, "#,##0", "-1,234,567"}, {INT_MIN, "#,##0", "-2,147,483,648"},
      {5, "00", "05"},             {123, "00", "123"},          {0, "00", "00"},
      {7, "0.0", "7.0"},           {12, "0", "12"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.pattern), c.want) << c.value << " " << c.pattern;
}

// Ties round away from zero: 2.25 gives 2.3 and -1.25 gives -1.3. A value that rounds to zero
// loses its sign, and "#" decimals vanish when zero.
TEST(NumberFormat, Decimals) {
  struct Case {
    double value;
    const char* pattern;
    const char* want;
  } cases[] = {
      {0.0, "0.0", "0.0"},     {0.75, "0.0", "0.8"},     {2.25, "0.0", "2.3"},   {-1.25, "0.0", "-1.3"},
      {-0.04, "0.0", "0.0"},   {1234.5, "#,##0", "1,235"}, {3.5, "00", "04"},     {1.5, "0.##", "1.5"},
      {2.0, "0.##", "2"},      {0.126, "0.##", "0.13"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.pattern), c.want) << c.value << " " << c.pattern;
}

TEST(NumberFormat, PlainIsTheShortestTextThatReadsBack) {
  EXPECT_EQ(NumberFormat::Plain(1300.0f), "1300");
  EXPECT_EQ(NumberFormat::Plain(7.5f), "7.5");
  EXPECT_EQ(NumberFormat::Plain(4.1f), "4.1");
  EXPECT_EQ(NumberFormat::Plain(4.99f), "4.99");
  EXPECT_EQ(NumberFormat::Plain(-0.0f), "0");
  // In single precision the sum is the same float as 0.3f.
  EXPECT_EQ(NumberFormat::Plain(0.1f + 0.2f), "0.3");
}
