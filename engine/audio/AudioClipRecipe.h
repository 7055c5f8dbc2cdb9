#pragma once
#include <string>

#include "engine/reflect/Record.h"

namespace velmora {

// How to make one named clip, as the clip table under assets/ gives it. kind picks the
// generator; each uses the fields it needs.
struct AudioClipRecipe {
  std::string name;
  std::string kind;        // engine, whistle, noise, squeal, blowoff, pops, impact, horn, hiss, sweep
  float rpm = 4000;        // engine: the rpm the loop sounds at pitch 1
  int cylinders = 4;       // engine: firing pulses per two turns of the crank
  float frequency = 1000;  // whistle, squeal, hiss: Hz; impact: the body's thump; horn: its low tone
  float seconds = 1;       // length; loops repeat it seamlessly
  float lowpass = 2000;    // noise, blowoff, pops, sweep: Hz where the brightness ends; hiss: where it starts
  int count = 3;           // pops: number of pops
  VELMORA_FIELDS(AudioClipRecipe, name, kind, rpm, cylinders, frequency, seconds, lowpass, count)
};

}  // namespace velmora
