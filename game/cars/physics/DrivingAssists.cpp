/*
 * Watches wheel slip and cuts the brake of a locking wheel or trims the car's throttle for a
 * spinning one. Update runs the brake pass over the wheels first, then the traction pass. Each
 * wheel carries its own latch between calls, while the active flags and the throttle are shared by
 * the whole car.
 */
#include "game/cars/physics/DrivingAssists.h"

#include <algorithm>
#include <cmath>

#include "game/cars/physics/Car.h"
#include "game/cars/physics/CarWheel.h"

namespace velmora {

void DrivingAssists::AntilockBrakeSystem(CarWheel& wheel) {
  float fastest = 0.0f;
  for (const auto& w : car->wheels) fastest = std::max(fastest, w->angularVelocity);
  if (wheel.brake > 0.1f && fastest > 6.0f) {
    // Slip below -0.2 latches the release and slip above -0.1 ends it. At -0.25 d is 0.05 and the
    // brake is dropped; at -0.15 a latched wheel stays released, which stops flutter around one
    // threshold.
    const float d = -0.2f - wheel.slipRatio;
    const auto release = [&] {
      wheel.brake = 0.0f;
      aBSactive = true;
    };
    if (d > 0.0f && !wheel.ABS) {
      wheel.ABS = true;
      release();
    } else if (d < -0.1f) {
      wheel.ABS = false;
      aBSactive = false;
    } else if (wheel.ABS) {
      release();
    } else {
      aBSactive = false;
    }
  } else {
    wheel.ABS = false;
    aBSactive = false;
  }
}

void DrivingAssists::TractionControlSystem(CarWheel& wheel) {
  if (car->throttle > 0.1f) {
    const float p = wheel.peakSlip;
    float m = 0.0f;
    for (const auto& other : car->wheels) m = std::max(m, std::fabs(wheel.Omega() - other->Omega()));
    if (m > 1.0f) {
      float s = wheel.slipRatio;
      if (car->gear == -1) s = -s;
      const float d = s - p;
      if (d > 0.0f && !wheel.TCS) wheel.TCS = true;
      if (d < -p / 2.0f) {
        wheel.TCS = false;
        tCSactive = false;
      } else if (wheel.TCS) {
        // While latched, the throttle moves against the distance from peak slip: with a peak of
        // 0.12 and newClutch at 0, slip 0.15 takes off 0.3 and slip 0.09 gives 0.3 back. The latch
        // ends below half the peak.
        car->throttle = std::clamp(car->throttle - 10.0f * d * (1.0f - std::clamp(car->newClutch, 0.0f, 1.0f)), 0.0f, 1.0f);
        tCSactive = true;
      } else {
        tCSactive = false;
      }
    } else {
      wheel.TCS = false;
      tCSactive = false;
    }
  } else {
    wheel.TCS = false;
    tCSactive = false;
  }
}

void DrivingAssists::Update(const std::vector<std::unique_ptr<CarWheel>>& wheels) {
  if (ABS)
    for (const auto& w : wheels) AntilockBrakeSystem(*w);
  if (TCS)
    for (const auto& w : wheels) TractionControlSystem(*w);
}

}  // namespace velmora
