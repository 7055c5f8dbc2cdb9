/*
 * Checks one car's designer values before anything is derived from them. Text choices are compared
 * with fixed lists, whole numbers and paint channels with limits in the code, and the float
 * measures with a table of ranges; last come two tests that set one measure against another. Every
 * test runs, so a designer sees all the faults of a car at once.
 */
#include "tools/cargen/CarSpec.h"

#include <cmath>

#include "engine/io/Files.h"
#include "engine/reflect/NamedBound.h"

namespace velmora {

namespace {

// Walked through member pointers, so a further float field needs just a row here to be checked.
// Gears, Price and Difficulty are ints and have their own tests below.
constexpr NamedBound<CarSpec> kBounds[] = {
    {"HorsePower", &CarSpec::HorsePower, 60, 1500}, {"Torque", &CarSpec::Torque, 80, 2000},
    {"RPM", &CarSpec::RPM, 4500, 10000},            {"Mass", &CarSpec::Mass, 700, 3000},
    {"Length", &CarSpec::Length, 3.2f, 5.6f},       {"Width", &CarSpec::Width, 1.5f, 2.2f},
    {"Height", &CarSpec::Height, 1.0f, 2.0f},       {"WheelBase", &CarSpec::WheelBase, 2.2f, 3.4f},
    {"Track", &CarSpec::Track, 1.3f, 1.9f},         {"WheelRadius", &CarSpec::WheelRadius, 0.26f, 0.42f},
    {"RearWheelRadius", &CarSpec::RearWheelRadius, 0.26f, 0.42f}, {"Handling", &CarSpec::Handling, 0, 10},
};

// An exact match, case included: "rwd" is refused where "RWD" is allowed.
bool OneOf(const std::string& v, std::initializer_list<const char*> options) {
  for (const char* o : options)
    if (v == o) return true;
  return false;
}

}  // namespace

std::vector<std::string> CarSpec::Problems() const {
  std::vector<std::string> out;
  const std::string who = Brand + "/" + Name + ": ";
  if (!SafePath::IsSafeName(Brand) || !SafePath::IsSafeName(Name))
    out.push_back(who + "brand and name become file names: plain letters, digits and spaces only");
  if (DealerName.empty()) out.push_back(who + "no DealerName");
  if (!OneOf(Class, {"D", "C", "B", "A"})) out.push_back(who + "Class \"" + Class + "\" is none of D, C, B, A");
  if (!OneOf(Drive, {"FWD", "RWD", "AWD"})) out.push_back(who + "Drive \"" + Drive + "\" is none of FWD, RWD, AWD");
  if (!OneOf(Style, {"hatch", "sedan", "coupe", "suv", "super"}))
    out.push_back(who + "Style \"" + Style + "\" is none of hatch, sedan, coupe, suv, super");
  if (!OneOf(Spoiler, {"none", "lip", "wing"})) out.push_back(who + "Spoiler \"" + Spoiler + "\" is none of none, lip, wing");
  if (Gears < 4 || Gears > 8) out.push_back(who + "Gears " + std::to_string(Gears) + " is outside 4 to 8");
  // A dealer's price and a difficulty level the game's tables hold.
  if (Price < 1000 || Price > 10000000) out.push_back(who + "Price " + std::to_string(Price) + " is outside 1000 to 10000000");
  if (Difficulty < 1 || Difficulty > 10) out.push_back(who + "Difficulty " + std::to_string(Difficulty) + " is outside 1 to 10");
  // The negated range also catches a NaN channel, for which both comparisons are false. The break
  // keeps it to one line per car, however many channels are off.
  for (float channel : {Paint.r, Paint.g, Paint.b, Paint.a})
    if (!(channel >= 0.0f && channel <= 1.0f)) {
      out.push_back(who + "Paint has a channel outside 0 to 1");
      break;
    }
  for (const NamedBound<CarSpec>& b : kBounds) {
    const float v = this->*b.field;
    if (!b.Holds(v))
      out.push_back(who + b.name + " " + std::to_string(v) + " is outside " + std::to_string(b.min) + " to " +
                    std::to_string(b.max));
  }
  // The ranges alone would pass Length 3.2 with WheelBase 3.0; here 3.0 is not below 2.7, so it is
  // a fault.
  if (WheelBase >= Length - 0.5f) out.push_back(who + "the wheelbase leaves no overhang");
  // Likewise Track 1.8 and Width 1.6 are each in range, yet the wheels would stand outside the
  // body.
  if (Track >= Width) out.push_back(who + "the track is as wide as the body");
  return out;
}

}  // namespace velmora
