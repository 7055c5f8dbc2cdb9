#pragma once
#include <glm/glm.hpp>

#include <cmath>
#include <memory>
#include <vector>

namespace velmora {

// Pacejka '89 tyre of one wheel: longitudinal force, lateral force and aligning torque from
// load, slip ratio, slip angle and camber. Coefficient arrays are shared, not copied, so a
// refilled tyre record or an edited preset array changes the tyre at once.
class Friction {
 public:
  using Coefficients = std::shared_ptr<std::vector<float>>;

  // What a tyre file is read into: a (15), b (13) and c (18), all zero when created.
  struct FrictionData {
    FrictionData();
    Coefficients a, b, c;
  };

  static constexpr int kLateralCount = 15;
  static constexpr int kLongitudinalCount = 13;
  static constexpr int kAligningCount = 18;

  static Coefficients DefaultLateral();
  static Coefficients DefaultLongitudinal();
  static Coefficients DefaultAligning();

  Friction();

  Coefficients a, b, c;
  glm::vec2 force{0.0f};
  glm::vec3 maxForce{0.0f};
  float camber = 0.0f;
  float frictionFactor = 1.0f;
  float longStiffness = 0.0f;
  float latStiffness = 0.0f;
  float aligningTorque = 0.0f;
  float peakSlip = 0.1f;
  float peakAngle = 0.1f;
  // Slope of the last combined force's longitudinal part against the slip ratio (N per unit of
  // slip): what a wheel needs to take the tyre's stiffness implicitly in its spin update.
  float longSlipStiffness = 0.0f;

  void CombinedForce(float Fz, float slipRatio, float slipAngle);
  float CalcLongitudinalForce(float Fz, float slip);
  float CalcLateralForce(float Fz, float slipAngle, float camber);
  float CalcAligningForce(float Fz, float slipAngle, float camber);
  float peakslip(float B, float C, float E, float Sh, float guess) const;
  void LoadData(const FrictionData& data);

  static float CalcPacejka(float slip, float B, float C, float D, float E, float Sh, float Sv);
  static float slipfunction(float x, float B, float C, float E, float Sh);
  static float slipderivative(float x, float B, float C, float E, float Sh);
  float CalcLongitudinalMax(float Fz) const;
  float CalcLateralMax(float Fz, float camber) const;
  // The peak forces (D + Sv of the longitudinal and lateral formulas) at a load in newtons.
  glm::vec2 PeakForces(float Fz) const;

 private:
  // One formula's coefficients at a load (and camber), with the last peak solve made from them:
  // they change only with the load, the camber or the coefficients themselves, so the wheel's
  // sub-steps of one physics step reuse them.
  struct Shape {
    float B = 0, C = 0, D = 0, E = 0, Sh = 0, Sv = 0, BCD = 0;
    float target = 0;  // tan(pi / (2C)), where the peak solve aims
    float Fz = NAN, camber = NAN, factor = NAN;
    std::vector<float> from;  // the coefficients they were made from
    float guess = NAN, peak = NAN;
    // Whether the shape still stands for these inputs; if not, they are taken as its new key.
    bool Holds(const std::vector<float>& k, float load, float gamma, float frictionFactor);
  };

  bool Usable() const;
  Shape& LongitudinalShape(float Fz);
  Shape& LateralShape(float Fz, float camber);
  Shape& AligningShape(float Fz, float camber);
  // peakslip, with the target tan(pi / (2C)) of a shape and its last solve remembered.
  static float Peak(Shape& s, float guess);
  static float Solve(float B, float C, float E, float Sh, float target, float guess);
  // The magic formula and, when asked, its slope dF/dx at the same point.
  static float MagicFormula(float x, float B, float C, float D, float E, float Sh, float Sv, float* slope);
  float longSlope_ = 0.0f;  // dF/d(slip fraction) of the last longitudinal evaluation
  Shape longitudinal_, lateral_, aligning_;
  // Tangents of the slip angle and the stored peak angle, kept while those stay (a wheel's
  // sub-steps share their slip angle).
  float tanSlipAngle_ = 0.0f, tanSlipAngleOf_ = NAN;
  float tanPeakAngle_ = 0.0f, tanPeakAngleOf_ = NAN;
};

}  // namespace velmora
