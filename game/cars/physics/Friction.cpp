/*
 * Computes tyre forces by folding slip ratio and slip angle into one normalised slip, evaluating a
 * magic formula per direction at that slip and splitting the results back by each direction's
 * share. The formula coefficients are cached per load, camber, friction factor and array contents.
 * The longitudinal and lateral evaluations also refine the stored peak slip and peak angle, which
 * normalise the next call, so a result depends on earlier calls too.
 */
#include "game/cars/physics/Friction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/cars/physics/CarMath.h"

namespace velmora {
namespace {

constexpr float kForceLimit = 30000.0f;
constexpr float kTorqueLimit = 1000.0f;

}  // namespace

Friction::FrictionData::FrictionData()
    : a(std::make_shared<std::vector<float>>(kLateralCount, 0.0f)),
      b(std::make_shared<std::vector<float>>(kLongitudinalCount, 0.0f)),
      c(std::make_shared<std::vector<float>>(kAligningCount, 0.0f)) {
  Log::Info("FrictionData: initializing data size... ", a->size(), ", ", b->size(), ", ", c->size());
}

// Every call builds a new array, so editing one tyre's defaults leaves other tyres alone.
Friction::Coefficients Friction::DefaultLateral() {
  return std::make_shared<std::vector<float>>(std::vector<float>{
      1.2f, -35.0f, 1750.0f, 2200.0f, 10.0f, 0.014f, -0.24f, 1.0f, -0.03f, -0.0013f, -0.15f, -11.0f,
      -0.29f, 17.8f, -2.4f});
}

Friction::Coefficients Friction::DefaultLongitudinal() {
  return std::make_shared<std::vector<float>>(std::vector<float>{
      1.3f, -70.0f, 1950.0f, 23.3f, 400.0f, 0.05f, 0.0f, 0.055f, -0.024f, 0.0f, 0.0f, 0.0f, 0.0f});
}

Friction::Coefficients Friction::DefaultAligning() {
  return std::make_shared<std::vector<float>>(std::vector<float>{
      2.2f, -3.0f, -3.0f, -1.26f, -4.0f, -0.025f, 0.0f, 0.044f, -0.58f, 0.18f, 0.043f, 0.048f,
      -0.0035f, -0.18f, -0.04f, -1.029f, 0.27f, -1.1f});
}

Friction::Friction() : a(DefaultLateral()), b(DefaultLongitudinal()), c(DefaultAligning()) {}

// A shortened array would read past its end; such a tyre gives no force.
bool Friction::Usable() const {
  return a && b && c && a->size() >= kLateralCount && b->size() >= kLongitudinalCount &&
         c->size() >= kAligningCount;
}

float Friction::CalcPacejka(float slip, float B, float C, float D, float E, float Sh, float Sv) {
  return MagicFormula(slip, B, C, D, E, Sh, Sv, nullptr);
}

float Friction::MagicFormula(float x, float B, float C, float D, float E, float Sh, float Sv, float* slope) {
  const float u = B * (x + Sh);
  const float phi = u - E * (u - std::atan(u));
  const float angle = C * std::atan(phi);
  if (slope) {
    // Chain rule through u and phi; Sv is constant and drops out. At u = 0 the slope reduces to B
    // * C * D, the formula's stiffness at its centre.
    const float dphi = B * (1.0f - E + E / (1.0f + u * u));
    *slope = D * std::cos(angle) * C / (1.0f + phi * phi) * dphi;
  }
  return D * std::sin(angle) + Sv;
}

// Zero where the formula peaks: the sine reaches 1 when C * atan(phi) is pi / 2, so phi must equal
// tan(pi / (2C)). That takes C above 1; C = 1.3 gives a target of about 2.64.
float Friction::slipfunction(float x, float B, float C, float E, float Sh) {
  const float u = B * (x + Sh);
  return (1.0f - E) * u + E * std::atan(u) - std::tan(kPi / (2.0f * C));
}

float Friction::slipderivative(float x, float B, float C, float E, float Sh) {
  const float u = B * (x + Sh);
  return (1.0f - E) * B + B * E / (1.0f + u * u);
}

float Friction::peakslip(float B, float C, float E, float Sh, float guess) const {
  return Solve(B, C, E, Sh, std::tan(kPi / (2.0f * C)), guess);
}

// Newton's method on slipfunction, whose constant tan(pi / (2C)) is the target here.
float Friction::Solve(float B, float C, float E, float Sh, float target, float guess) {
  // A guess already within tolerance comes back bit for bit, which lets callers see that nothing
  // moved. If ten rounds don't converge, or a NaN makes the test fail each time, the guess is
  // returned and the stored peak survives.
  float x = guess;
  for (int i = 0; i < 10; ++i) {
    const float u = B * (x + Sh);
    const float f = (1.0f - E) * u + E * std::atan(u) - target;
    if (std::fabs(f) < 0.001f) return x;
    x = x - f / slipderivative(x, B, C, E, Sh);
  }
  return guess;
}

bool Friction::Shape::Holds(const std::vector<float>& k, float load, float gamma, float frictionFactor) {
  // The arrays are shared and can be edited in place, so their contents are compared, not their
  // pointers. The NAN starting keys equal nothing, which forces the first build. After a false
  // return the caller must refill every coefficient, because the new key is already stored.
  if (load == Fz && gamma == camber && frictionFactor == factor && k == from) return true;
  Fz = load;
  camber = gamma;
  factor = frictionFactor;
  from = k;
  guess = NAN;
  return false;
}

float Friction::Peak(Shape& s, float guess) {
  // The guess is the peak found last time, so an unchanged peak costs no solve. Holds resets the
  // remembered guess to NAN, making a new shape solve again.
  if (guess != s.guess) {
    s.guess = guess;
    s.peak = Solve(s.B, s.C, s.E, s.Sh, s.target, guess);
  }
  return s.peak;
}

Friction::Shape& Friction::LongitudinalShape(float Fz) {
  Shape& s = longitudinal_;
  const auto& k = *b;
  // This formula has no camber term, so a constant 0 is its key and camber changes don't rebuild
  // it.
  if (s.Holds(k, Fz, 0.0f, frictionFactor)) return s;
  // The polynomials take the load in kilonewtons: 4000 N becomes 4, and the default b with a
  // friction factor of 1 gives D = -70 * 16 + 1950 * 4 = 6680 N.
  const float fz = 0.001f * Fz;
  s.C = k[0];
  s.D = frictionFactor * (k[1] * fz * fz + k[2] * fz);
  s.BCD = (k[3] * fz * fz + k[4] * fz) * std::exp(-k[5] * fz);
  // B is backed out of the stiffness product BCD. At zero load this is 0 / 0, and the NaN makes
  // Solve hand its guess back, so an unloaded wheel keeps its peak slip.
  s.B = s.BCD / (s.C * s.D);
  s.E = k[6] * fz * fz + k[7] * fz + k[8];
  s.Sh = k[9] * fz + k[10];
  s.Sv = k[11] * fz + k[12];
  s.target = std::tan(kPi / (2.0f * s.C));
  return s;
}

Friction::Shape& Friction::LateralShape(float Fz, float gamma) {
  Shape& s = lateral_;
  const auto& k = *a;
  if (s.Holds(k, Fz, gamma, frictionFactor)) return s;
  const float fz = 0.001f * Fz;
  s.C = k[0];
  s.D = frictionFactor * (k[1] * fz * fz + k[2] * fz);
  // Stiffness rises with load up to fz = a[4], where the sine reaches 1, and falls beyond it;
  // camber of either sign lowers it.
  s.BCD = k[3] * std::sin(2.0f * std::atan(fz / k[4])) * (1.0f - k[5] * std::fabs(gamma));
  s.B = s.BCD / (s.C * s.D);
  s.E = k[6] * fz + k[7];
  s.Sh = k[8] * gamma + k[9] * fz + k[10];
  s.Sv = k[11] * fz * fz * gamma + k[12] * fz * gamma + k[13] * fz + k[14];
  s.target = std::tan(kPi / (2.0f * s.C));
  return s;
}

Friction::Shape& Friction::AligningShape(float Fz, float gamma) {
  // No peak target is set here, since the aligning curve is never passed to Peak.
  Shape& s = aligning_;
  const auto& k = *c;
  if (s.Holds(k, Fz, gamma, frictionFactor)) return s;
  const float fz = 0.001f * Fz;
  s.C = k[0];
  s.D = frictionFactor * (k[1] * fz * fz + k[2] * fz);
  s.BCD = (k[3] * fz * fz + k[4] * fz) * (1.0f - k[6] * std::fabs(gamma)) * std::exp(-k[5] * fz);
  s.B = s.BCD / (s.C * s.D);
  s.E = (k[7] * fz * fz + k[8] * fz + k[9]) * (1.0f - k[10] * std::fabs(gamma));
  s.Sh = k[11] * gamma + k[12] * fz + k[13];
  s.Sv = (k[14] * fz * fz + k[15] * fz) * gamma + k[16] * fz + k[17];
  return s;
}

float Friction::CalcLongitudinalForce(float Fz, float slip) {
  Shape& s = LongitudinalShape(Fz);
  // The formula works in percent slip, so 0.1 enters as 10, and the slope is multiplied by 100 to
  // be per unit of slip ratio again.
  const float x = 100.0f * slip;
  float slope = 0.0f;
  const float F = MagicFormula(x, s.B, s.C, s.D, s.E, s.Sh, s.Sv, &slope);
  longSlope_ = 100.0f * slope;
  // The unit round trip must not drift a peak that the solve left as it was.
  const float slipGuess = 100.0f * peakSlip;
  if (const float solved = Peak(s, slipGuess); solved != slipGuess) peakSlip = 0.01f * solved;
  longStiffness = s.B * s.C * s.D;
  maxForce.x = s.D + s.Sv;
  return F;
}

float Friction::CalcLateralForce(float Fz, float slipAngle, float gamma) {
  Shape& s = LateralShape(Fz, gamma);
  // The curve is in degrees while slipAngle and peakAngle are in radians, hence the conversions
  // both ways around the peak solve.
  const float x = slipAngle * kRadToDeg;
  const float F = CalcPacejka(x, s.B, s.C, s.D, s.E, s.Sh, s.Sv);
  const float angleGuess = kRadToDeg * peakAngle;
  if (const float solved = Peak(s, angleGuess); solved != angleGuess) peakAngle = solved * (kPi / 180.0f);
  latStiffness = s.BCD;
  maxForce.y = s.D + s.Sv;
  return F;
}

float Friction::CalcAligningForce(float Fz, float slipAngle, float gamma) {
  const Shape& s = AligningShape(Fz, gamma);
  maxForce.z = s.D + s.Sv;
  return CalcPacejka(slipAngle * kRadToDeg, s.B, s.C, s.D, s.E, s.Sh, s.Sv);
}

void Friction::CombinedForce(float Fz, float slipRatio, float slipAngle) {
  // The Calc calls below may rewrite peakSlip and peakAngle, so copies keep one normalisation for
  // the whole evaluation.
  const float sp = peakSlip;
  const float pa = peakAngle;
  if (slipAngle != tanSlipAngleOf_) {
    tanSlipAngleOf_ = slipAngle;
    tanSlipAngle_ = std::tan(slipAngle);
  }
  const float t = tanSlipAngle_;
  if (pa != tanPeakAngleOf_) {
    tanPeakAngleOf_ = pa;
    tanPeakAngle_ = std::tan(pa);
  }
  const float tp = tanPeakAngle_;
  const float sx = slipRatio / sp;
  const float sy = t / tp;
  // At rho = 1 the tyre is at its combined peak. With sx = 0.6 and sy = 0.8, both curves are read
  // at their peaks and weighted 0.6 and 0.8, so the two directions share the grip.
  const float rho = std::sqrt(sx * sx + sy * sy);
  float Mz = 0.0f;
  longSlipStiffness = 0.0f;
  // Near zero slip the shares sx / rho and sy / rho are undefined, so the force stays zero; a NaN
  // rho fails the test as well.
  if (rho > 0.001f && Usable()) {
    const float Fx = CalcLongitudinalForce(Fz, sp * rho);
    const float Fy = CalcLateralForce(Fz, -(rho * pa), camber);
    Mz = CalcAligningForce(Fz, -(rho * pa), camber) * sy / rho;
    force = glm::vec2(sx / rho * Fx, sy / rho * Fy);
    // d(sx / rho * Fx(sp * rho)) / d slipRatio, with sx = slipRatio / sp.
    const float along = sx / rho;
    // The first term is the change of the longitudinal share, the second the change of the curve
    // along rho. With no slip angle only the second remains and equals longSlope_.
    longSlipStiffness = Finite(sy * sy / (sp * rho * rho * rho) * Fx + along * along * longSlope_);
  } else {
    force = glm::vec2(0.0f);
  }
  // A NaN passes through std::clamp unchanged, so Finite has to come after it.
  force.x = Finite(std::clamp(force.x, -kForceLimit, kForceLimit));
  force.y = Finite(std::clamp(force.y, -kForceLimit, kForceLimit));
  // At zero load the aligning formula is 0/0; an undefined torque must not reach the wheel.
  aligningTorque = -std::clamp(Finite(Mz), -kTorqueLimit, kTorqueLimit);
}

// Shares the record's arrays. They must be non-null and long enough for the entries logged below;
// Holds notices the new contents at the next evaluation.
void Friction::LoadData(const FrictionData& data) {
  a = data.a;
  b = data.b;
  c = data.c;
  Log::Warning("a0 : ", (*a)[0]);
  Log::Warning("a2 : ", (*a)[2]);
  Log::Warning("b0 : ", (*b)[0]);
  Log::Warning("b1 : ", (*b)[1]);
  Log::Warning("b2 : ", (*b)[2]);
  Log::Warning("c0 : ", (*c)[0]);
}

float Friction::CalcLongitudinalMax(float Fz) const {
  const auto& k = *b;
  return (k[1] * Fz + k[2]) * Fz + k[11] * Fz + k[12];
}

glm::vec2 Friction::PeakForces(float Fz) const {
  if (!Usable()) return glm::vec2(0.0f);
  const auto& lon = *b;
  const auto& lat = *a;
  const float fz = 0.001f * Fz;
  // Built straight from the coefficients, leaving the cached shapes and stored peaks untouched.
  // The friction factor scales D but not the vertical shift, as in the shapes.
  const float x = frictionFactor * (lon[1] * fz * fz + lon[2] * fz) + lon[11] * fz + lon[12];
  const float y = frictionFactor * (lat[1] * fz * fz + lat[2] * fz) + lat[11] * fz * fz * camber +
                  lat[12] * fz * camber + lat[13] * fz + lat[14];
  return glm::vec2(Finite(x), Finite(y));
}

float Friction::CalcLateralMax(float Fz, float gamma) const {
  const auto& k = *a;
  return (k[1] * Fz + k[2]) * Fz + ((k[11] * Fz + k[12]) * gamma * Fz + k[13]) * Fz + k[14];
}

}  // namespace velmora
