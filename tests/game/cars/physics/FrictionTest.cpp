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
