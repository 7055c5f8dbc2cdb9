/*
 * Feeds the drift counter a fixed angle and speed frame by frame and checks when points are
 * gathered, banked or lost.
 */
#include <gtest/gtest.h>

#include "game/demo/DriftScoreCounter.h"

using namespace velmora;

namespace {

// Adding 0.5 rounds to the nearest frame: 2 s gives 120 calls and 1/60 s gives exactly one.
void Frames(DriftScoreCounter& d, float seconds, float angle, float speed, bool collided = false) {
  const float dt = 1.0f / 60.0f;
  d.carAngle = angle;
  d.carSpeed = speed;
  d.carCollided = collided;
  for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) d.CalcDriftScore(dt);
}

}  // namespace

TEST(DriftScoreCounter, TwoSecondDriftIsBankedWhenTheComboEnds) {
  DriftScoreCounter d;
  Frames(d, 2.0f, 30.0f, 20.0f);
  EXPECT_TRUE(d.drift);
  // 30 * 20 * 2 s = 1200, and a tenth of that is scored.
  EXPECT_NEAR(d.driftPoints, 120.0f, 0.1f);
  // 3.9 s and then 0.2 s step across the 4 s at which the combo ends.
  Frames(d, 3.9f, 0.0f, 20.0f);
  EXPECT_EQ(d.driftCount, 0) << "the combo timer has not run out yet";
  Frames(d, 0.2f, 0.0f, 20.0f);
  EXPECT_EQ(d.driftCount, 1);
  EXPECT_NEAR(d.driftTotalPoints, 120.0f, 0.1f);
  EXPECT_EQ(d.driftPoints, 0.0f);
  Frames(d, 5.0f, 0.0f, 20.0f);
  EXPECT_EQ(d.driftCount, 1) << "idle frames are no drifts";
}

TEST(DriftScoreCounter, AngleBelowDetectionAndNegativeAngles) {
  DriftScoreCounter d;
  Frames(d, 1.0f, 9.0f, 50.0f);
  EXPECT_FALSE(d.drift);
  EXPECT_EQ(d.driftPoints, 0.0f);
  // The size of the angle counts, not its sign.
  Frames(d, 1.0f, -30.0f, 20.0f);
  EXPECT_TRUE(d.drift);
  EXPECT_NEAR(d.driftPoints, 60.0f, 0.1f);
}

TEST(DriftScoreCounter, CollisionLosesTheCurrentDrift) {
  DriftScoreCounter d;
  Frames(d, 2.0f, 30.0f, 20.0f);
  // One collided frame is enough; the next call clears the flag.
  Frames(d, 1.0f / 60.0f, 0.0f, 20.0f, true);
  EXPECT_EQ(d.driftPoints, 0.0f);
  Frames(d, 5.0f, 0.0f, 20.0f);
  EXPECT_EQ(d.driftCount, 0);
  EXPECT_EQ(d.driftTotalPoints, 0.0f);
}
