#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/cars/physics/Friction.h"

using velmora::Friction;

namespace {

struct TyreCase {
  const char* what;
  float slipRatio, slipAngle;
  float fx, fy;  // expected force, or NAN for "only the sign matters"
  int fxSign, fySign;
};

}  // namespace

TEST(FrictionTest, ForcesAtWorkedLoads) {
  velmora::LogCapture quiet;
  const TyreCase cases[] = {
      {"no slip", 0.0f, 0.0f, 0.0f, 0.0f, 0, 0},
      {"pure slip ratio 0.05", 0.05f, 0.0f, 5429.0f, 0.0f, 1, 0},
      {"pure braking slip", -0.05f, 0.0f, -5429.0f, 0.0f, -1, 0},
      {"pure slip angle", 0.0f, 0.05f, 0.0f, NAN, 0, -1},
      {"negative slip angle", 0.0f, -0.05f, 0.0f, NAN, 0, 1},
  };
  for (const TyreCase& c : cases) {
    Friction f;
    f.peakSlip = 0.16f;  // where the built-in longitudinal set peaks at 4 kN
    f.CombinedForce(4000.0f, c.slipRatio, c.slipAngle);
    SCOPED_TRACE(c.what);
    if (!std::isnan(c.fx)) {
      EXPECT_NEAR(f.force.x, c.fx, 15.0f);
    }
    if (!std::isnan(c.fy)) {
      EXPECT_NEAR(f.force.y, c.fy, 1e-3f);
    }
    EXPECT_EQ(c.fxSign, (f.force.x > 1.0f) - (f.force.x < -1.0f));
    EXPECT_EQ(c.fySign, (f.force.y > 1.0f) - (f.force.y < -1.0f));
  }
}

TEST(FrictionTest, LongitudinalFormulaAndPeak) {
  Friction f;
  EXPECT_NEAR(f.CalcLongitudinalForce(4000.0f, 0.05f), 5429.0f, 3.0f);
  EXPECT_NEAR(f.maxForce.x, 6680.0f, 0.5f);
  EXPECT_NEAR(f.CalcLongitudinalForce(4000.0f, 0.16f), 6680.0f, 5.0f);
  for (int i = 0; i < 5; ++i) f.CalcLongitudinalForce(4000.0f, 0.1f);
  EXPECT_NEAR(f.peakSlip, 0.16f, 0.01f);
}

TEST(FrictionTest, ZeroSlipGivesNothingAndZeroLoadStaysFinite) {
  velmora::LogCapture quiet;
  Friction f;
  f.CombinedForce(4000.0f, 0.0f, 0.0f);
  EXPECT_EQ(f.force.x, 0.0f);
  EXPECT_EQ(f.force.y, 0.0f);
  EXPECT_EQ(f.aligningTorque, 0.0f);
  const float sp = f.peakSlip, pa = f.peakAngle;
  f.CombinedForce(0.0f, 0.3f, 0.2f);
  EXPECT_EQ(f.force.x, 0.0f);
  EXPECT_EQ(f.force.y, 0.0f);
  EXPECT_TRUE(std::isfinite(f.aligningTorque));
  EXPECT_EQ(f.peakSlip, sp);  // failed solves keep the stored peaks
  EXPECT_EQ(f.peakAngle, pa);
}

TEST(FrictionTest, OutputsStayClamped) {
  Friction f;
  (*f.b)[2] = 1e7f;  // an absurd tyre
  (*f.a)[2] = 1e7f;
  (*f.c)[2] = 1e7f;
  for (float sr : {-1.0f, -0.3f, 0.3f, 1.0f})
    for (float sa : {-1.0f, 0.0f, 1.0f}) {
      f.CombinedForce(8000.0f, sr, sa);
      EXPECT_LE(std::fabs(f.force.x), 30000.0f);
      EXPECT_LE(std::fabs(f.force.y), 30000.0f);
      EXPECT_LE(std::fabs(f.aligningTorque), 1000.0f);
    }
}

TEST(FrictionTest, LoadedRecordIsSharedNotCopied) {
  velmora::LogCapture quiet;
  Friction::FrictionData data;
  Friction f;
  f.LoadData(data);
  f.CombinedForce(4000.0f, 0.05f, 0.0f);
  EXPECT_EQ(f.force.x, 0.0f);  // all-zero coefficients: no grip
  *data.a = *Friction::DefaultLateral();
  *data.b = *Friction::DefaultLongitudinal();
  *data.c = *Friction::DefaultAligning();
  f.CombinedForce(4000.0f, 0.05f, 0.0f);
  EXPECT_GT(f.force.x, 1000.0f);
  EXPECT_TRUE(quiet.Contains("a0 : "));
}

// The built-in sets worked through the lateral and aligning formulas by hand (load, angle in
// radians, camber in degrees); camber both shifts and scales them.
TEST(FrictionTest, LateralForceAndAligningTorqueAtWorkedPoints) {
  const struct {
    float load, angle, camber, fy, mz;
  } rows[] = {
      {4000, 0.05f, 0, 3625.32f, -59.349f},  {4000, -0.05f, 0, -3778.07f, 56.521f},
      {4000, 0.05f, 2, 3137.15f, -68.553f},  {4000, 0.05f, -2, 3962.42f, -50.309f},
      {2500, 0.1f, 0, 3458.15f, -13.009f},   {6000, 0.02f, 0, 1998.22f, -71.963f},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.load << " N, " << r.angle << " rad, " << r.camber << " deg");
    Friction f;
    EXPECT_NEAR(f.CalcLateralForce(r.load, r.angle, r.camber), r.fy, 0.5f);
    EXPECT_NEAR(f.CalcAligningForce(r.load, r.angle, r.camber), r.mz, 0.01f);
  }
  // Combined, a pure slip angle is evaluated at -(rho x peakAngle) and the torque sign-reversed.
  const struct {
    float camber, fy, torque;
  } combined[] = {{0, -3771.66f, -56.588f}, {2, -4102.59f, -48.248f}};
  for (const auto& c : combined) {
    Friction f;
    f.camber = c.camber;
    f.CombinedForce(4000.0f, 0.0f, 0.05f);
    EXPECT_NEAR(f.force.y, c.fy, 0.5f) << c.camber;
    EXPECT_NEAR(f.aligningTorque, c.torque, 0.01f) << c.camber;
  }
}

// The wheel's implicit spin update needs the slope of the combined longitudinal force.
TEST(FrictionTest, LongitudinalSlopeMatchesTheForce) {
  for (float angle : {0.0f, 0.03f}) {
    for (float sr : {0.01f, 0.05f, 0.12f, 0.4f, -0.08f}) {
      Friction f;
      const float h = 1e-3f;
      f.CombinedForce(4000.0f, sr + h, angle);
      const float up = f.force.x;
      Friction g;
      g.CombinedForce(4000.0f, sr - h, angle);
      const float down = g.force.x;
      Friction m;
      m.CombinedForce(4000.0f, sr, angle);
      EXPECT_NEAR(m.longSlipStiffness, (up - down) / (2 * h), 0.02f * std::fabs(m.longSlipStiffness) + 50.0f)
          << sr << " " << angle;
    }
  }
}

// The coefficients worked out for one load and camber are kept between calls; any change of
// load, camber, friction factor or a shared coefficient gives what a fresh tyre gives.
TEST(FrictionTest, KeptCoefficientsFollowEveryChange) {
  velmora::LogCapture quiet;
  Friction kept;
  const auto fresh = [](float load, float camber, float factor, float b2) {
    Friction f;
    f.camber = camber;
    f.frictionFactor = factor;
    (*f.b)[2] = b2;
    f.CombinedForce(load, 0.08f, 0.04f);
    return f.force;
  };
  const struct {
    float load, camber, factor, b2;
  } rows[] = {{4000, 0, 1, 1950}, {4000, 0, 1, 1950}, {3000, 0, 1, 1950}, {3000, 2, 1, 1950},
              {3000, 2, 0.8f, 1950}, {3000, 2, 0.8f, 1700}, {4000, 0, 1, 1950}};
  for (const auto& r : rows) {
    kept.camber = r.camber;
    kept.frictionFactor = r.factor;
    (*kept.b)[2] = r.b2;  // edited in place, as a shared preset array is
    kept.peakSlip = kept.peakAngle = 0.1f;
    kept.CombinedForce(r.load, 0.08f, 0.04f);
    const glm::vec2 expected = fresh(r.load, r.camber, r.factor, r.b2);
    EXPECT_EQ(kept.force.x, expected.x) << r.load << " " << r.camber << " " << r.factor << " " << r.b2;
    EXPECT_EQ(kept.force.y, expected.y) << r.load << " " << r.camber << " " << r.factor << " " << r.b2;
  }
}
