#pragma once
#include <string>

#include "engine/reflect/Record.h"

namespace velmora {

// A race clock of minutes, seconds and hundredths of a second (held in Milliseconds), shown
// as "00:00:00". It counts game time: a pause or slow motion slows it as it slows the cars.
struct RaceClock {
  float Minutes = 0, Seconds = 0, Milliseconds = 0;
  VELMORA_FIELDS(RaceClock, Minutes, Seconds, Milliseconds)

  // Adds hundredths, carrying into seconds at 100 and into minutes at 60; the minutes go on
  // past 59.
  void CountUp(float hundredths);
  // Takes hundredths away, borrowing 60 seconds from a minute and 100 hundredths from a second;
  // it stops at zero. True once the clock reads zero.
  bool CountDown(float hundredths);
  // Some time is left: any part above zero.
  bool Left() const { return Minutes > 0 || Seconds > 0 || Milliseconds > 0; }
  // The whole clock in hundredths.
  float Hundredths() const { return (Minutes * 60.0f + Seconds) * 100.0f + Milliseconds; }
  void Reset() { Minutes = Seconds = Milliseconds = 0; }
  // Minutes, seconds and hundredths, each whole (the hundredths cut, so 99.7 never reads 100)
  // and at least two digits wide.
  std::string Text() const;
};

}  // namespace velmora
