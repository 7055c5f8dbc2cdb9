/*
 * Turns the command line into the options of one run, checking names, ranges and the choice
 * between listing and driving. Each argument is classed first; flags are then taken at once, while
 * the others consume a value that goes to a string, to the held inputs or through the table of
 * bounded numbers. The first bad argument ends the parse and leaves in the output what was read
 * before it. Usage repeats the ranges by hand, so a changed bound must be changed there too.
 */
#include "tools/carlab/CarLabOptions.h"

#include "engine/reflect/NamedBound.h"

namespace velmora {
namespace {

using Bounded = NamedBound<CarLabOptions>;

// The ground is built long enough for the fastest car over the longest run.
constexpr Bounded kNumbers[] = {
    {"--slope", &CarLabOptions::slope, -45.0f, 45.0f},
    {"--speed", &CarLabOptions::speed, -400.0f, 400.0f},
    {"--seconds", &CarLabOptions::seconds, 0.02f, 300.0f},
};

}  // namespace

const char* CarLabOptions::Usage() {
  return "usage: carlab --list\n"
         "       carlab --car NAME [--slope DEG] [--speed KMH] [--seconds S] [--throttle X] [--brake X]\n"
         "              [--steer X] [--handbrake X] [--gear N] [--scenario FILE]\n"
         "  --list           every packaged car, one a line: name,class,drive\n"
         "  --car NAME       the car to drive (its name, or its path under Cars/)\n"
         "  --slope DEG      the ground rises along the car's heading by DEG (-45..45, default 0)\n"
         "  --speed KMH      speed along the heading at the start (-400..400, default 0)\n"
         "  --seconds S      game time to record (0.02..300, default 10)\n"
         "  --throttle X, --brake X, --handbrake X   pedals held (0..1, default 0)\n"
         "  --steer X        steering held (-1 left .. 1 right, default 0)\n"
         "  --gear N         gear held with the automatic off (-1 reverse, 0 neutral, 1..12)\n"
         "  --scenario FILE  timed inputs, one line each: at SECONDS INPUT VALUE [INPUT VALUE ...]\n"
         "                   (inputs throttle, brake, steer, handbrake, gear; # starts a comment)\n"
         "Writes CSV to stdout, one row per physics step of 0.02 s:\n"
         "  t,x,y,z,speed_kmh,gear,rpm, then for each wheel i = 0..3 (FL, FR, RL, RR)\n"
         "  wi_slip,wi_slip_angle (degrees),wi_fx,wi_fy (N),wi_load (N),wi_omega (rad/s)\n";
}

bool CarLabOptions::Parse(const std::vector<std::string>& args, CarLabOptions& out, std::string& error) {
  out = CarLabOptions();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The rfind test means "starts with --". It runs before substr(2), which would throw on an
    // argument shorter than two characters.
    const bool takesValue = a == "--car" || a == "--scenario" ||
                            (a.rfind("--", 0) == 0 && CarLabInputs::Known(a.substr(2))) ||
                            Bounded::Find(kNumbers, a);
    if (a == "--help" || a == "-h") {
      out.help = true;
      continue;
    }
    if (a == "--list") {
      out.list = true;
      continue;
    }
    if (!takesValue) {
      error = "unknown argument " + a;
      return false;
    }
    // The next argument is the value whatever it looks like, so "--steer -1" works. Refusing an
    // empty one lets an empty car mean below that no car was named.
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      error = a + " needs a value";
      return false;
    }
    const std::string& v = args[++i];
    if (a == "--car") {
      out.car = v;
    } else if (a == "--scenario") {
      out.scenario = v;
    } else if (CarLabInputs::Known(a.substr(2))) {
      if (!out.inputs.Set(a.substr(2), v, error)) {
        error = "--" + error;  // the reason begins with the input's name
        return false;
      }
    } else {
      const Bounded* b = Bounded::Find(kNumbers, a);
      if (b && !CarLabInputs::ReadNumber(a, v, b->min, b->max, out.*b->field, error)) return false;
    }
  }
  // Help skips the rule below, so --help alone passes, but a bad argument beside it has already
  // failed.
  if (out.help) return true;
  // The sides are equal when both or neither were given: --list with a car is true == true, no
  // arguments at all is false == false.
  if (out.list == !out.car.empty()) {
    error = out.list ? "--list takes no car" : "say --list or --car NAME";
    return false;
  }
  return true;
}

}  // namespace velmora
