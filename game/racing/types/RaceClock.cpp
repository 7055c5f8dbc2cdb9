/*
 * Counts a race clock up with carries or down to a floor of zero, and formats it as text.
 */
#include "game/racing/types/RaceClock.h"

#include <algorithm>
#include <cmath>

#include "engine/text/NumberFormat.h"

namespace velmora {

void RaceClock::CountUp(float hundredths) {
  if (!(hundredths > 0.0f)) return;
  Milliseconds += hundredths;
  const float seconds = std::floor(Milliseconds / 100.0f);
  // From 00:59:90, 25 more make 115: 1 second with 15 left, then 60 seconds become a minute,
  // 01:00:15.
  Milliseconds -= seconds * 100.0f;
  Seconds += seconds;
  const float minutes = std::floor(Seconds / 60.0f);
  Seconds -= minutes * 60.0f;
  Minutes += minutes;
}

bool RaceClock::CountDown(float hundredths) {
  // Working on the total spares any explicit borrowing: 01:00:10 less 25 is 5985, which splits
  // into 00:59:85.
  const float left = Hundredths() - std::max(hundredths, 0.0f);
  if (!(left > 0.0f)) {
    Reset();
    return true;
  }
  Minutes = std::floor(left / 6000.0f);
  Seconds = std::floor((left - Minutes * 6000.0f) / 100.0f);
  Milliseconds = left - Minutes * 6000.0f - Seconds * 100.0f;
  return false;
}

std::string RaceClock::Text() const {
  auto part = [](float v) { return NumberFormat::Format(static_cast<int64_t>(std::floor(v)), "00"); };
  return part(Minutes) + ":" + part(Seconds) + ":" + part(Milliseconds);
}

}  // namespace velmora
